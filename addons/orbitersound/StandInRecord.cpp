// The stand-in's record of calls and the three routines through which tests and the program read it.
// Found like the add-on's own routines, by name in the loaded module.
#include "SoundRecord.h"
#include "StandInExport.h"

#include <string>
#include <vector>

static std::vector<std::string> &record()
{
    static std::vector<std::string> lines;
    return lines;
}

void recordCall(const std::string &line)
{
    record().push_back(line);
}

// Number of calls recorded since the add-on was loaded or the record was cleared.
STANDIN_EXPORT int SoundStandInRecordCount(void)
{
    return (int)record().size();
}

// The call's line, or null outside the record; valid until the record changes.
STANDIN_EXPORT const char *SoundStandInRecordLine(int index)
{
    if (index < 0 || index >= (int)record().size()) return nullptr;
    return record()[index].c_str();
}

STANDIN_EXPORT void SoundStandInClearRecord(void)
{
    record().clear();
}
