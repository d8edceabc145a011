// AddonRecords.cpp: reading the stand-ins' records, found like any module's routines: by name.
#include "host/AddonRecords.h"

#include <windows.h>

namespace host
{

std::vector<std::string> soundAddonRecord(std::size_t from)
{
    typedef int (*CountRoutine)(void);
    typedef const char *(*LineRoutine)(int);
    std::vector<std::string> lines;
    HMODULE addon = GetModuleHandleA("OrbiterSound.dll");
    if (!addon) return lines;
    // Through void (*)(void): the one function type any other may be cast from and to.
    CountRoutine count = (CountRoutine)(void (*)(void))GetProcAddress(addon, "SoundStandInRecordCount");
    LineRoutine line = (LineRoutine)(void (*)(void))GetProcAddress(addon, "SoundStandInRecordLine");
    if (!count || !line) return lines;
    for (int i = (int)from, n = count(); i < n; i++) {
        const char *text = line(i);
        lines.push_back(text ? text : "");
    }
    return lines;
}

} // namespace host
