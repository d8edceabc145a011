// SoundClient.h: the sound client: connection to the outside sound add-on, the calls it makes, its own log.
#pragma once

#include "Orbitersdk.h"

#include <stdint.h>

// The add-on's routines, in the order they are looked up (see SoundRoutineTable.h).
enum SoundRoutine {
    SOUND_LOAD_VESSEL_WAVE,
    SOUND_PLAY_VESSEL_WAVE,
    SOUND_PLAY_VESSEL_EXCLUSIVE_WAVE,
    SOUND_STOP_VESSEL_WAVE,
    SOUND_IS_PLAYING_VESSEL_WAVE,
    SOUND_IS_PLAYING_RADIO_VESSEL_WAVE,
    SOUND_OPTION,
    SOUND_SET_FREQUENCY,
    SOUND_GET_VESSEL_SOUND_ID,
    SOUND_REPLACE_STOCK_SOUND,
    SOUND_GET_VERSION,
    SOUND_ROUTINE_COUNT
};

// The three routines the client calls: plain exported C functions taking 32-bit values.
typedef int(__cdecl *GetVesselSoundIdRoutine)(OBJHANDLE vessel);
typedef int(__cdecl *ReplaceStockSoundRoutine)(int soundId, char *fileName, int stockSound);
typedef int(__cdecl *SoundOptionRoutine)(int soundId, int option, int value);

// Ids the add-on hands out; anything else means "not connected" and silences the vessel.
constexpr int32_t SOUND_ID_MIN = 0;
constexpr int32_t SOUND_ID_MAX = 59;
// Option numbers the add-on knows.
constexpr int32_t SOUND_OPTION_MIN = 1;
constexpr int32_t SOUND_OPTION_MAX = 17;
// Entries are written while fewer than this many have been written since the module was loaded.
constexpr int32_t SOUND_LOG_MAX_ENTRIES = 101;

// Module-wide, shared by every vessel: each connecting vessel refreshes the module and the routines.
extern HMODULE soundModule;
extern FARPROC soundRoutines[SOUND_ROUTINE_COUNT];
extern int32_t soundLogCount; // entries written since load; only grows

// The vessel's sound id from the add-on, or -1 (with a log entry saying why).
int ConnectToOrbiterSoundDLL3(OBJHANDLE vesselHandle);
// Replaces one of the add-on's stock sounds with a wave; 0 when the call is not made.
int replaceStockSound(int32_t soundId, char *fileName, int32_t stockSound);
// Sets one of the add-on's options for the vessel; 0 when the call is not made.
int setSoundOption(int32_t soundId, int32_t option, int32_t value);
// Appends one entry to "OrbiterSound_Log.txt"; either text may be null (then its line is left out).
void writeSoundLog(const char *message, const char *detail);
