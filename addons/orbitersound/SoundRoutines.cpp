// The eleven routines of the sound add-on's stand-in. It plays nothing: it hands out ids, checks what
// it is given and records every call. A build may leave a routine out (STANDIN_LACKS_<routine>) to
// stand for an add-on without it.
#define STRICT
#include "Orbitersdk.h"
#include "KeptWaves.h"
#include "SoundRecord.h"
#include "StandInExport.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{

constexpr int OPTION_MIN = 1;
constexpr int OPTION_MAX = 17;
constexpr int STANDIN_VERSION = 350; // 3.5

// Ids are handed out in the order vessels register, one per vessel, and never refused: a vessel
// beyond the ids a client accepts gets one all the same, so that its refusal can be seen.
std::vector<OBJHANDLE> &registered()
{
    static std::vector<OBJHANDLE> vessels;
    return vessels;
}

bool isRegistered(int soundId)
{
    return soundId >= 0 && soundId < (int)registered().size();
}

// Used only by the id routine, which a build may lack.
[[maybe_unused]] std::string vesselName(OBJHANDLE vessel)
{
    char name[256] = "";
    oapiGetObjectName(vessel, name, sizeof(name));
    return name;
}

// What a wave file given by a vessel holds: "" when it is a RIFF wave, else why not.
std::string waveProblem(const char *fileName)
{
    if (!fileName) return "no file name";
    FILE *file = fopen(fileName, "rb");
    if (!file) return "no such wave";
    unsigned char head[12];
    const bool whole = fread(head, 1, sizeof(head), file) == sizeof(head);
    fclose(file);
    if (!whole || memcmp(head, "RIFF", 4) != 0 || memcmp(head + 8, "WAVE", 4) != 0) return "not a wave";
    return "";
}

std::string text(const char *s)
{
    return s ? s : "(null)";
}

int record(const std::string &call, int result, const std::string &note = "")
{
    recordCall(call + " = " + std::to_string(result) + (note.empty() ? "" : " (" + note + ")"));
    return result;
}

std::string args(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (s.empty() ? "" : ", ") + std::to_string(v);
    return s;
}

} // namespace

#ifndef STANDIN_LACKS_GetVesselSoundID3
STANDIN_EXPORT int __cdecl GetVesselSoundID3(OBJHANDLE vessel)
{
    if (!vessel) return record("GetVesselSoundID3(null)", -1);
    std::vector<OBJHANDLE> &vessels = registered();
    int id = 0;
    while (id < (int)vessels.size() && vessels[id] != vessel)
        id++;
    if (id == (int)vessels.size()) vessels.push_back(vessel);
    return record("GetVesselSoundID3(" + vesselName(vessel) + ")", id);
}
#endif

#ifndef STANDIN_LACKS_ReplaceStockOBSound3
STANDIN_EXPORT int __cdecl ReplaceStockOBSound3(int soundId, char *fileName, int stockSound)
{
    const std::string call = "ReplaceStockOBSound3(" + std::to_string(soundId) + ", " + text(fileName) +
                             ", " + std::to_string(stockSound) + ")";
    if (!isRegistered(soundId)) return record(call, 0, "unknown id");
    const std::string problem = waveProblem(fileName);
    // The wave plays later: its name is kept as given, not copied.
    if (problem.empty()) keepWaveName(soundId, registered()[soundId], fileName);
    return record(call, problem.empty() ? 1 : 0, problem);
}
#endif

#ifndef STANDIN_LACKS_SoundOption3
STANDIN_EXPORT int __cdecl SoundOption3(int soundId, int option, int value)
{
    const std::string call = "SoundOption3(" + args({soundId, option, value}) + ")";
    if (!isRegistered(soundId)) return record(call, 0, "unknown id");
    if (option < OPTION_MIN || option > OPTION_MAX) return record(call, 0, "unknown option");
    return record(call, 1);
}
#endif

#ifndef STANDIN_LACKS_LoadVesselWaveOBSound3
STANDIN_EXPORT int __cdecl LoadVesselWaveOBSound3(int soundId, char *fileName, int slot, int kind)
{
    const std::string call = "LoadVesselWaveOBSound3(" + std::to_string(soundId) + ", " + text(fileName) +
                             ", " + args({slot, kind}) + ")";
    if (!isRegistered(soundId)) return record(call, 0, "unknown id");
    const std::string problem = waveProblem(fileName);
    return record(call, problem.empty() ? 1 : 0, problem);
}
#endif

#ifndef STANDIN_LACKS_PlayVesselWaveOBSound3
STANDIN_EXPORT int __cdecl PlayVesselWaveOBSound3(int soundId, int slot, int loop, int volume)
{
    return record("PlayVesselWaveOBSound3(" + args({soundId, slot, loop, volume}) + ")",
                  isRegistered(soundId) ? 1 : 0);
}
#endif

#ifndef STANDIN_LACKS_PlayVesselExclusiveWaveOBSound3
STANDIN_EXPORT int __cdecl PlayVesselExclusiveWaveOBSound3(int soundId, int slot, int loop, int volume)
{
    return record("PlayVesselExclusiveWaveOBSound3(" + args({soundId, slot, loop, volume}) + ")",
                  isRegistered(soundId) ? 1 : 0);
}
#endif

#ifndef STANDIN_LACKS_StopVesselWave3
STANDIN_EXPORT int __cdecl StopVesselWave3(int soundId, int slot)
{
    return record("StopVesselWave3(" + args({soundId, slot}) + ")", isRegistered(soundId) ? 1 : 0);
}
#endif

// Nothing ever plays here.
#ifndef STANDIN_LACKS_IsPlayingVesselWave3
STANDIN_EXPORT int __cdecl IsPlayingVesselWave3(int soundId, int slot)
{
    return record("IsPlayingVesselWave3(" + args({soundId, slot}) + ")", 0);
}
#endif

#ifndef STANDIN_LACKS_IsPlayingRadioVesselWave
STANDIN_EXPORT int __cdecl IsPlayingRadioVesselWave(int soundId)
{
    return record("IsPlayingRadioVesselWave(" + args({soundId}) + ")", 0);
}
#endif

#ifndef STANDIN_LACKS_SetFrequency
STANDIN_EXPORT int __cdecl SetFrequency(int soundId, int slot, int frequency)
{
    return record("SetFrequency(" + args({soundId, slot, frequency}) + ")", isRegistered(soundId) ? 1 : 0);
}
#endif

#ifndef STANDIN_LACKS_GetVersionOBSound3
STANDIN_EXPORT int __cdecl GetVersionOBSound3(void)
{
    return record("GetVersionOBSound3()", STANDIN_VERSION);
}
#endif
