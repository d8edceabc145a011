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

namespace
{

constexpr int OPTION_MIN = 1;
constexpr int OPTION_MAX = 17;
constexpr int STANDIN_VERSION = 350; // 3.5

// Ids are handed out in the order vessels register, one per vessel, and never refused: a vessel
// beyond the ids a client accepts gets one all the same, so that its refusal can be seen. The table
// is fixed, far larger than any scenario's fleet: registering allocates nothing.
constexpr int MAX_REGISTERED = 4096;
OBJHANDLE registered[MAX_REGISTERED];
int registeredCount = 0;

constexpr int CALL_SIZE = 1024; // a call as recorded: its routine, its arguments and its answer

bool isRegistered(int soundId)
{
    return soundId >= 0 && soundId < registeredCount;
}

const char *text(const char *s)
{
    return s ? s : "(null)";
}

// What a wave file given by a vessel holds: "" when it is a RIFF wave, else why not.
const char *waveProblem(const char *fileName)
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

// Records "<call> = <result>", with " (<note>)" after it when there is a note.
int record(const char *call, int result, const char *note = "")
{
    char line[CALL_SIZE + 64];
    if (*note)
        snprintf(line, sizeof(line), "%s = %d (%s)", call, result, note);
    else
        snprintf(line, sizeof(line), "%s = %d", call, result);
    recordCall(line);
    return result;
}

} // namespace

#ifndef STANDIN_LACKS_GetVesselSoundID3
STANDIN_EXPORT int __cdecl GetVesselSoundID3(OBJHANDLE vessel)
{
    if (!vessel) return record("GetVesselSoundID3(null)", -1);
    int id = 0;
    while (id < registeredCount && registered[id] != vessel)
        id++;
    char name[256] = "";
    oapiGetObjectName(vessel, name, sizeof(name));
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "GetVesselSoundID3(%s)", name);
    if (id == registeredCount) {
        if (registeredCount == MAX_REGISTERED) return record(call, -1, "too many vessels");
        registered[registeredCount++] = vessel;
    }
    return record(call, id);
}
#endif

#ifndef STANDIN_LACKS_ReplaceStockOBSound3
STANDIN_EXPORT int __cdecl ReplaceStockOBSound3(int soundId, char *fileName, int stockSound)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "ReplaceStockOBSound3(%d, %s, %d)", soundId, text(fileName), stockSound);
    if (!isRegistered(soundId)) return record(call, 0, "unknown id");
    const char *problem = waveProblem(fileName);
    // The wave plays later: its name is kept as given, not copied.
    if (!*problem) keepWaveName(soundId, registered[soundId], fileName);
    return record(call, *problem ? 0 : 1, problem);
}
#endif

#ifndef STANDIN_LACKS_SoundOption3
STANDIN_EXPORT int __cdecl SoundOption3(int soundId, int option, int value)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "SoundOption3(%d, %d, %d)", soundId, option, value);
    if (!isRegistered(soundId)) return record(call, 0, "unknown id");
    if (option < OPTION_MIN || option > OPTION_MAX) return record(call, 0, "unknown option");
    return record(call, 1);
}
#endif

#ifndef STANDIN_LACKS_LoadVesselWaveOBSound3
STANDIN_EXPORT int __cdecl LoadVesselWaveOBSound3(int soundId, char *fileName, int slot, int kind)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "LoadVesselWaveOBSound3(%d, %s, %d, %d)", soundId, text(fileName), slot,
             kind);
    if (!isRegistered(soundId)) return record(call, 0, "unknown id");
    const char *problem = waveProblem(fileName);
    return record(call, *problem ? 0 : 1, problem);
}
#endif

#ifndef STANDIN_LACKS_PlayVesselWaveOBSound3
STANDIN_EXPORT int __cdecl PlayVesselWaveOBSound3(int soundId, int slot, int loop, int volume)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "PlayVesselWaveOBSound3(%d, %d, %d, %d)", soundId, slot, loop, volume);
    return record(call, isRegistered(soundId) ? 1 : 0);
}
#endif

#ifndef STANDIN_LACKS_PlayVesselExclusiveWaveOBSound3
STANDIN_EXPORT int __cdecl PlayVesselExclusiveWaveOBSound3(int soundId, int slot, int loop, int volume)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "PlayVesselExclusiveWaveOBSound3(%d, %d, %d, %d)", soundId, slot, loop,
             volume);
    return record(call, isRegistered(soundId) ? 1 : 0);
}
#endif

#ifndef STANDIN_LACKS_StopVesselWave3
STANDIN_EXPORT int __cdecl StopVesselWave3(int soundId, int slot)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "StopVesselWave3(%d, %d)", soundId, slot);
    return record(call, isRegistered(soundId) ? 1 : 0);
}
#endif

// Nothing ever plays here.
#ifndef STANDIN_LACKS_IsPlayingVesselWave3
STANDIN_EXPORT int __cdecl IsPlayingVesselWave3(int soundId, int slot)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "IsPlayingVesselWave3(%d, %d)", soundId, slot);
    return record(call, 0);
}
#endif

#ifndef STANDIN_LACKS_IsPlayingRadioVesselWave
STANDIN_EXPORT int __cdecl IsPlayingRadioVesselWave(int soundId)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "IsPlayingRadioVesselWave(%d)", soundId);
    return record(call, 0);
}
#endif

#ifndef STANDIN_LACKS_SetFrequency
STANDIN_EXPORT int __cdecl SetFrequency(int soundId, int slot, int frequency)
{
    char call[CALL_SIZE];
    snprintf(call, sizeof(call), "SetFrequency(%d, %d, %d)", soundId, slot, frequency);
    return record(call, isRegistered(soundId) ? 1 : 0);
}
#endif

#ifndef STANDIN_LACKS_GetVersionOBSound3
STANDIN_EXPORT int __cdecl GetVersionOBSound3(void)
{
    return record("GetVersionOBSound3()", STANDIN_VERSION);
}
#endif
