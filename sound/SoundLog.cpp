// The sound client's own log, "OrbiterSound_Log.txt" in the simulator's folder: only ever appended to.
#include "SoundClient.h"

#include <stdio.h>

int32_t soundLogCount = 0;

static const char SOUND_LOG_FILE[] = "OrbiterSound_Log.txt";
static const char SOUND_LOG_HEADER[] = "Orbiter Sound Log Started\n"
                                       "*****************************\n"
                                       "\n";
static const char SOUND_LOG_ENTRY_LINE[] = "--------------------------------------\n";

void writeSoundLog(const char *message, const char *detail)
{
    // A vessel that fails every time must not grow the file without end.
    if (soundLogCount >= SOUND_LOG_MAX_ENTRIES) return;

    // The header goes only into a log this client creates; an existing one is never truncated.
    FILE *log = fopen(SOUND_LOG_FILE, "r+t");
    if (!log) {
        log = fopen(SOUND_LOG_FILE, "w+t");
        // Neither there nor creatable (read-only folder or file): nothing is written and the vessel
        // goes on; the entry is not counted, as it was never written.
        if (!log) return;
        fputs(SOUND_LOG_HEADER, log);
    }
    fclose(log);

    log = fopen(SOUND_LOG_FILE, "a+t");
    if (!log) return;
    fputs(SOUND_LOG_ENTRY_LINE, log);
    // Written as data, never as a format: a message may hold a '%'.
    if (message) fprintf(log, "%s\n", message);
    if (detail) fprintf(log, "%s\n", detail);
    soundLogCount += 1;
    fclose(log);
}
