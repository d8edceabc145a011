// TraceFile.h: the driver's trace, SimDriver.log in the simulator's folder: one line per event, its
// fields separated by single blanks, numbers with fixed decimals, flushed line by line so that a run
// that stops early leaves every line written so far.
#pragma once

#include <stdio.h>

namespace driver
{

class TraceFile
{
public:
    TraceFile() : file(0), opened(false) {}
    ~TraceFile();
    TraceFile(const TraceFile &) = delete;
    TraceFile &operator=(const TraceFile &) = delete;

    // Starts the file afresh, the first time only; false when it cannot be written.
    bool open();
    bool isOpen() const { return file != 0; }

    // A line: begin writes the time and the line's kind, the others add to it, end closes it.
    void begin(double simt, const char *kind);
    void text(const char *s);
    void fixed(double value, int decimals);
    void unsignedNumber(unsigned long value);
    void end();

private:
    FILE *file;
    bool opened;
};

} // namespace driver
