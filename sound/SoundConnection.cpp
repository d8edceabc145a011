// Finding the sound add-on among the loaded modules, its routines, and the vessel's id with it.
#include "SoundClient.h"
#include "SoundRoutineTable.h"

HMODULE soundModule = 0;
FARPROC soundRoutines[SOUND_ROUTINE_COUNT] = {};

// Every failure leaves one entry with an empty detail: the log is the only place it shows.
static int connectionFailed(const char *message)
{
    writeSoundLog(message, "");
    return -1;
}

int ConnectToOrbiterSoundDLL3(OBJHANDLE vesselHandle)
{
    if (!vesselHandle)
        return connectionFailed(
            "ERR01= Vessel->ConnectToOrbiterSoundDLL3: A vessel passed a NULL handle to this function");

    // Only found, never loaded: the add-on is there when the user activated it, and not otherwise.
    soundModule = GetModuleHandleA("OrbiterSound.dll");
    if (!soundModule)
        return connectionFailed("ERR01= Vessel->ConnectToOrbiterSoundDLL3: Unable to connect to OrbiterSound "
                                "3.5 - not installed or activated");

    for (const SoundRoutineRow &row : SOUND_ROUTINE_TABLE)
        soundRoutines[row.routine] = GetProcAddress(soundModule, row.name);

    for (const SoundRoutineRow &row : SOUND_ROUTINE_TABLE)
        if (row.need == ROUTINE_NEEDED && !soundRoutines[row.routine])
            return connectionFailed("ERR02= ConnectToOrbiterSoundDLL3: Unable to find routines missing "
                                    "OrbiterSound3.5 ?");
    for (const SoundRoutineRow &row : SOUND_ROUTINE_TABLE)
        if (row.need == ROUTINE_NEEDED_TESTED_LAST && !soundRoutines[row.routine])
            return connectionFailed("ERR03= unable to connect to GetMyID, Older OrbiterSound.dll ?");

    // Through void (*)(void), the one function type any other may be cast from and to.
    GetVesselSoundIdRoutine getVesselSoundId =
        (GetVesselSoundIdRoutine)(void (*)(void))soundRoutines[SOUND_GET_VESSEL_SOUND_ID];
    return getVesselSoundId(vesselHandle);
}
