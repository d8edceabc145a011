// AddonRecords.cpp: reading the stand-ins' records, found like any module's routines: by name.
#include "host/AddonRecords.h"

#include <windows.h>

namespace host
{

namespace
{

typedef int (*CountRoutine)(void);
typedef const char *(*LineRoutine)(int);

// Both routines of the loaded sound add-on's record, or false with them left null.
bool findRecordRoutines(CountRoutine &count, LineRoutine &line)
{
    count = nullptr;
    line = nullptr;
    HMODULE addon = GetModuleHandleA("OrbiterSound.dll");
    if (!addon) return false;
    // Through void (*)(void): the one function type any other may be cast from and to.
    count = (CountRoutine)(void (*)(void))GetProcAddress(addon, "SoundStandInRecordCount");
    line = (LineRoutine)(void (*)(void))GetProcAddress(addon, "SoundStandInRecordLine");
    if (count && line) return true;
    count = nullptr;
    line = nullptr;
    return false;
}

void appendLines(LineRoutine line, int from, int to, std::vector<std::string> &lines)
{
    for (int i = from; i < to; i++) {
        const char *text = line(i);
        lines.push_back(text ? text : "");
    }
}

} // namespace

std::vector<std::string> soundAddonRecord(std::size_t from)
{
    std::vector<std::string> lines;
    CountRoutine count;
    LineRoutine line;
    if (findRecordRoutines(count, line)) appendLines(line, (int)from, count(), lines);
    return lines;
}

SoundAddonRecordReader::SoundAddonRecordReader()
{
    findRecordRoutines(count_, line_);
}

std::vector<std::string> SoundAddonRecordReader::newLines()
{
    std::vector<std::string> lines;
    if (!count_) return lines;
    const int n = count_();
    appendLines(line_, seen_, n, lines);
    if (n > seen_) seen_ = n;
    return lines;
}

} // namespace host
