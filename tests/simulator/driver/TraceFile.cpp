// TraceFile.cpp: writing SimDriver.log.
#include "TraceFile.h"

#include <math.h>

namespace driver
{

namespace
{
// Fixed, never taken from a scenario: the suite knows where to look, and a scenario cannot write
// anywhere else.
const char TRACE_FILE[] = "SimDriver.log";
} // namespace

TraceFile::~TraceFile()
{
    if (file) fclose(file);
}

bool TraceFile::open()
{
    if (!opened) {
        opened = true;
        file = fopen(TRACE_FILE, "w");
    }
    return file != 0;
}

void TraceFile::begin(double simt, const char *kind)
{
    if (!file) return;
    fprintf(file, "%.3f %s", simt, kind);
}

void TraceFile::text(const char *s)
{
    if (file) fputs(s, file);
}

void TraceFile::fixed(double value, int decimals)
{
    if (!file) return;
    // The runtimes write what is not a number in words of their own: one word for all of them.
    if (!(value - value == 0)) {
        fputs(value != value ? "nan" : (value > 0 ? "inf" : "-inf"), file);
        return;
    }
    // A value that rounds to zero is written as zero, without the sign of a tiny negative.
    if (fabs(value) < 0.5 * pow(10.0, -decimals)) value = 0;
    fprintf(file, "%.*f", decimals, value);
}

void TraceFile::unsignedNumber(unsigned long value)
{
    if (file) fprintf(file, "%lu", value);
}

void TraceFile::end()
{
    if (!file) return;
    fputc('\n', file);
    fflush(file);
}

} // namespace driver
