// The sound add-on's eleven routines as data, in lookup order, with what a connection needs of each.
#pragma once

#include "SoundClient.h"

enum SoundRoutineNeed {
    ROUTINE_NEEDED,             // missing: the add-on is not the version this client talks to
    ROUTINE_NEEDED_TESTED_LAST, // the id routine; missing: an older add-on
    ROUTINE_NOT_NEEDED,
};

struct SoundRoutineRow {
    SoundRoutine routine;
    const char *name;
    SoundRoutineNeed need;
};

constexpr SoundRoutineRow SOUND_ROUTINE_TABLE[SOUND_ROUTINE_COUNT] = {
    {SOUND_LOAD_VESSEL_WAVE, "LoadVesselWaveOBSound3", ROUTINE_NEEDED},
    {SOUND_PLAY_VESSEL_WAVE, "PlayVesselWaveOBSound3", ROUTINE_NEEDED},
    {SOUND_PLAY_VESSEL_EXCLUSIVE_WAVE, "PlayVesselExclusiveWaveOBSound3", ROUTINE_NEEDED},
    {SOUND_STOP_VESSEL_WAVE, "StopVesselWave3", ROUTINE_NEEDED},
    {SOUND_IS_PLAYING_VESSEL_WAVE, "IsPlayingVesselWave3", ROUTINE_NEEDED},
    {SOUND_IS_PLAYING_RADIO_VESSEL_WAVE, "IsPlayingRadioVesselWave", ROUTINE_NEEDED},
    {SOUND_OPTION, "SoundOption3", ROUTINE_NEEDED},
    {SOUND_SET_FREQUENCY, "SetFrequency", ROUTINE_NEEDED},
    {SOUND_GET_VESSEL_SOUND_ID, "GetVesselSoundID3", ROUTINE_NEEDED_TESTED_LAST},
    {SOUND_REPLACE_STOCK_SOUND, "ReplaceStockOBSound3", ROUTINE_NEEDED},
    {SOUND_GET_VERSION, "GetVersionOBSound3", ROUTINE_NOT_NEEDED},
};
