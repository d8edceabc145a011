// The kept wave names, read again after every step and once more when the add-on is unloaded. A name
// whose storage has gone shows as a changed text, or to the sanitizer build as a read of dead memory.
#include "KeptWaves.h"
#include "SoundRecord.h"
#include "StandInExport.h"

#include <stdio.h>
#include <string.h>

namespace
{

// Ids from 0 up to this many have their names kept; the ids a client uses lie far below it.
const int MAX_KEPT_WAVES = 256;
const int KEPT_NAME_SIZE = 512; // a longer name is not kept

struct KeptWave {
    bool kept;
    OBJHANDLE vessel;
    const char *pointer;
    size_t length;
    char text[KEPT_NAME_SIZE]; // what it read when it was handed over
};

KeptWave keptWaves[MAX_KEPT_WAVES];

void reread(void (*report)(const char *line))
{
    for (int id = 0; id < MAX_KEPT_WAVES; id++) {
        KeptWave &wave = keptWaves[id];
        if (!wave.kept) continue;
        // A vessel that is gone took its storage with it; the add-on forgets its name unread.
        if (!oapiIsVessel(wave.vessel)) {
            wave.kept = false;
            continue;
        }
        // What the kept pointer reads now, at most one character beyond the text it held.
        const size_t now = strnlen(wave.pointer, wave.length + 1);
        if (now == wave.length && memcmp(wave.pointer, wave.text, now) == 0) continue;
        char line[KEPT_NAME_SIZE + 64];
        snprintf(line, sizeof(line), "wave name of id %d changed to \"%.*s\"", id, (int)now, wave.pointer);
        report(line);
        wave.kept = false;
    }
}

void reportToStderr(const char *line)
{
    fprintf(stderr, "OrbiterSound stand-in at unload: %s\n", line);
}

// The last reading, when the module is unloaded (the host unloads add-ons while its vessels exist).
struct RereadAtUnload {
    ~RereadAtUnload() { reread(reportToStderr); }
} rereadAtUnload;

} // namespace

void keepWaveName(int soundId, OBJHANDLE vessel, const char *fileName)
{
    if (!fileName || soundId < 0 || soundId >= MAX_KEPT_WAVES) return;
    KeptWave &wave = keptWaves[soundId];
    wave.kept = false; // in place of any name kept before
    const size_t length = strlen(fileName);
    if (length >= (size_t)KEPT_NAME_SIZE) return;
    wave.vessel = vessel;
    wave.pointer = fileName;
    wave.length = length;
    memcpy(wave.text, fileName, length + 1);
    wave.kept = true;
}

void rereadKeptWaveNames()
{
    reread(recordCall);
}

// Called by the simulator after every step while the add-on is active.
STANDIN_EXPORT void opcPostStep(double, double, double)
{
    rereadKeptWaveNames();
}
