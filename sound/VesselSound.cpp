// RUDERO::clbkPostCreation: the vessel's sound set-up, once, when the vessel is complete.
#include "RUDERO.h"
#include "SoundClient.h"
#include "SoundSetupTable.h"

#include <string.h>

void RUDERO::clbkPostCreation()
{
    soundId = ConnectToOrbiterSoundDLL3(GetHandle());

    // The add-on takes a writable text; it gets a copy, never the constant itself.
    char waveFile[sizeof(AMBIENT_WAVE_FILE)];
    memcpy(waveFile, AMBIENT_WAVE_FILE, sizeof(waveFile));
    // Results are not looked at: a vessel without sound flies all the same.
    replaceStockSound(soundId, waveFile, AMBIENT_STOCK_SOUND);
    for (const SoundOptionRow &row : VESSEL_SOUND_OPTIONS)
        setSoundOption(soundId, row.option, row.value);
}
