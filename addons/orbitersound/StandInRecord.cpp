// The stand-in's record of calls and the three routines through which tests and the program read it.
// Found like the add-on's own routines, by name in the loaded module.
//
// The lines lie one after another in one block of text of fixed size, so that a call allocates
// nothing and a line handed out stays where it is until the record is cleared.
#include "SoundRecord.h"
#include "StandInExport.h"

#include <string.h>

namespace
{

const int RECORD_TEXT_SIZE = 1 << 20; // [bytes] of all lines with their zero bytes
const int RECORD_LINES = 16384;
const char RECORD_FULL[] = "record full: later calls are not recorded";

char recordText[RECORD_TEXT_SIZE];
int lineStart[RECORD_LINES];
int lineCount = 0;
int textUsed = 0;
bool full = false;

void append(const char *line, size_t length)
{
    memcpy(recordText + textUsed, line, length);
    recordText[textUsed + length] = 0;
    lineStart[lineCount++] = textUsed;
    textUsed += (int)length + 1;
}

} // namespace

void recordCall(const char *line)
{
    if (full) return;
    const size_t length = strlen(line);
    // Room is left for the line that says the record is full.
    if (lineCount + 2 > RECORD_LINES ||
        textUsed + length + sizeof(RECORD_FULL) + 1 > (size_t)RECORD_TEXT_SIZE) {
        append(RECORD_FULL, sizeof(RECORD_FULL) - 1);
        full = true;
        return;
    }
    append(line, length);
}

// Number of calls recorded since the add-on was loaded or the record was cleared.
STANDIN_EXPORT int SoundStandInRecordCount(void)
{
    return lineCount;
}

// The call's line, or null outside the record; valid until the record is cleared.
STANDIN_EXPORT const char *SoundStandInRecordLine(int index)
{
    if (index < 0 || index >= lineCount) return 0;
    return recordText + lineStart[index];
}

STANDIN_EXPORT void SoundStandInClearRecord(void)
{
    lineCount = 0;
    textUsed = 0;
    full = false;
}
