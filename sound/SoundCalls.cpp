// The two calls the vessel makes through its sound id; both are skipped for a vessel without one.
#include "SoundClient.h"

static bool isSoundId(int32_t soundId)
{
    return soundId >= SOUND_ID_MIN && soundId <= SOUND_ID_MAX;
}

int replaceStockSound(int32_t soundId, char *fileName, int32_t stockSound)
{
    if (!soundRoutines[SOUND_REPLACE_STOCK_SOUND] || !isSoundId(soundId) || !fileName) return 0;
    ReplaceStockSoundRoutine replace =
        (ReplaceStockSoundRoutine)(void (*)(void))soundRoutines[SOUND_REPLACE_STOCK_SOUND];
    return replace(soundId, fileName, stockSound);
}

int setSoundOption(int32_t soundId, int32_t option, int32_t value)
{
    if (!soundRoutines[SOUND_OPTION] || option < SOUND_OPTION_MIN || option > SOUND_OPTION_MAX ||
        !isSoundId(soundId))
        return 0;
    SoundOptionRoutine setOption = (SoundOptionRoutine)(void (*)(void))soundRoutines[SOUND_OPTION];
    return setOption(soundId, option, value);
}
