// KeptCrewLines: the UMMUCREW lines a roster could not take, held as read so that saving writes
// every one of them back. Nearly every scenario has none, so the store takes no room until a
// scenario brings such a line; it grows while the scenario block is read and never during a step.
#pragma once

#include "Orbitersdk.h"

#include <stddef.h>

class KeptCrewLines
{
public:
    KeptCrewLines() = default;
    ~KeptCrewLines();
    KeptCrewLines(const KeptCrewLines &) = delete;
    KeptCrewLines &operator=(const KeptCrewLines &) = delete;

    // Holds a line's value (the text after the key). What a save and a load would not give back
    // as it is (line breaks and other control characters, blanks at either end) is held as it
    // will read back, so that the line saves the same every time. False when nothing is left
    // of the value or no memory could be had.
    bool keep(const char *value, size_t length);
    // Writes every held line with the key, in the order they were kept.
    void writeAll(FILEHANDLE scn, const char *key) const;
    // Forgets the lines; the memory stays for the next load.
    void clear();
    int count() const { return lines; }

private:
    char *text = nullptr; // the values back to back, each ended by a zero byte
    size_t used = 0, capacity = 0;
    int lines = 0;
};
