// The sound log "OrbiterSound_Log.txt": the input is what the simulator folder holds under that name
// before the sound client writes to it. First byte: 0 no log, 1 a folder of that name, 2 a log that
// cannot be written, else a log holding the rest of the input. The sound client then fails to find
// the add-on (it is not active) and logs it. Checked: a log is only ever appended to (what it held
// stays as it was, the entry follows), a new log starts with its header, and a log that cannot be
// written, or a folder, is left alone and not counted as written.
#include "FuzzSim.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string.h>

#include "SoundClient.h"

namespace
{

const char LOG[] = "OrbiterSound_Log.txt";
const char HEADER[] = "Orbiter Sound Log Started\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) return -1;
    const int kind = data[0];
    const std::string before((const char *)data + 1, size - 1);

    namespace fs = std::filesystem;
    const fs::path log = fs::path(fuzz::folder().path()) / LOG;
    std::error_code ec;
    fs::permissions(log, fs::perms::owner_all, ec);
    fs::remove_all(log, ec);
    if (kind == 1)
        fs::create_directory(log);
    else if (kind != 0)
        fuzz::folder().write(LOG, before);
    if (kind == 2) fs::permissions(log, fs::perms::owner_read, ec);
    // Root writes whatever the permissions say: then the log is simply one that can be written.
    const bool writable = kind != 1 && (kind != 2 || access(LOG, W_OK) == 0);

    soundLogCount = 0;
    ConnectToOrbiterSoundDLL3(0);
    const std::string after = fuzz::readFile(LOG);
    if (!writable) {
        fuzz::check(soundLogCount == 0, "an entry that was not written is counted");
        fuzz::check(kind == 1 ? fs::is_directory(log) : after == before,
                    "a log that cannot be written was changed");
        return 0;
    }
    fuzz::check(soundLogCount == 1, "the entry is not counted", std::to_string(soundLogCount));
    if (kind == 0) {
        fuzz::check(after.compare(0, strlen(HEADER), HEADER) == 0, "a new log has no header", after);
    } else {
        fuzz::check(after.size() > before.size() && after.compare(0, before.size(), before) == 0,
                    "the log was not only appended to", "before:\n" + before + "\nafter:\n" + after);
    }
    fuzz::check(after.find("ERR01=") != std::string::npos, "the entry is missing", after);

    // A full count writes nothing more.
    soundLogCount = SOUND_LOG_MAX_ENTRIES;
    ConnectToOrbiterSoundDLL3(0);
    fuzz::check(fuzz::readFile(LOG) == after, "the log grew beyond its entries");
    return 0;
}
