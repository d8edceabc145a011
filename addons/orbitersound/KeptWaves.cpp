// The kept wave names, read again after every step and once more when the add-on is unloaded. A name
// whose storage has gone shows as a changed text, or to the sanitizer build as a read of dead memory.
#include "KeptWaves.h"
#include "SoundRecord.h"
#include "StandInExport.h"

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

namespace
{

struct KeptWave {
    OBJHANDLE vessel;
    const char *pointer;
    std::string text; // what it read when it was handed over
};

// Made before the unload reading below and so ended after it.
std::map<int, KeptWave> keptWaves;

// What the kept pointer reads now, at most one character beyond the text it held.
std::string readNow(const KeptWave &kept)
{
    return std::string(kept.pointer, strnlen(kept.pointer, kept.text.size() + 1));
}

void reread(void (*report)(const std::string &line))
{
    std::map<int, KeptWave> &waves = keptWaves;
    for (auto it = waves.begin(); it != waves.end();) {
        // A vessel that is gone took its storage with it; the add-on forgets its name unread.
        if (!oapiIsVessel(it->second.vessel)) {
            it = waves.erase(it);
            continue;
        }
        const std::string now = readNow(it->second);
        if (now == it->second.text) {
            ++it;
            continue;
        }
        report("wave name of id " + std::to_string(it->first) + " changed to \"" + now + "\"");
        it = waves.erase(it);
    }
}

void reportToStderr(const std::string &line)
{
    fprintf(stderr, "OrbiterSound stand-in at unload: %s\n", line.c_str());
}

// The last reading, when the module is unloaded (the host unloads add-ons while its vessels exist).
struct RereadAtUnload {
    ~RereadAtUnload() { reread(reportToStderr); }
} rereadAtUnload;

} // namespace

void keepWaveName(int soundId, OBJHANDLE vessel, const char *fileName)
{
    if (!fileName) return;
    keptWaves[soundId] = KeptWave{vessel, fileName, fileName};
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
