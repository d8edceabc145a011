// RUDERO::clbkPostCreation: the vessel's sound set-up, once, when the vessel is complete.
#include "RUDERO.h"
#include "SoundClient.h"
#include "SoundSetupTable.h"

#include <string.h>

// The add-on takes a writable text and may keep the pointer to play the wave later, so the copy it
// gets lives as long as the module, shared by every vessel; never the constant itself.
static char ambientWaveFile[sizeof(AMBIENT_WAVE_FILE)];

void RUDERO::clbkPostCreation()
{
    soundId = ConnectToOrbiterSoundDLL3(GetHandle());

    // Written afresh for each vessel, the same text each time, should the add-on have changed it.
    memcpy(ambientWaveFile, AMBIENT_WAVE_FILE, sizeof(ambientWaveFile));
    // Results are not looked at: a vessel without sound flies all the same.
    replaceStockSound(soundId, ambientWaveFile, AMBIENT_STOCK_SOUND);
    for (const SoundOptionRow &row : VESSEL_SOUND_OPTIONS)
        setSoundOption(soundId, row.option, row.value);
}
