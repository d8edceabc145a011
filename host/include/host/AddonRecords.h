// AddonRecords.h: what our stand-ins of the outside add-ons were asked, read through their own
// exports, for the headless program and the tests to show.
#ifndef HOST_ADDONRECORDS_H
#define HOST_ADDONRECORDS_H

#include <cstddef>
#include <string>
#include <vector>

#include "host/HostApi.h"

namespace host
{

// The sound add-on stand-in's record of calls, one line each, from line `from` on. Empty when no
// "OrbiterSound.dll" is loaded or the one loaded keeps no record.
HOSTAPI std::vector<std::string> soundAddonRecord(std::size_t from = 0);

// The same record for a reader that looks every step: the add-on's routines are found once, when
// the reader is made (add-ons are loaded before the first vessel), and a look with nothing new
// asks the add-on only for its count. Looking up a module that is not loaded costs a search of the
// module folder on some platforms, which a look per step must not pay.
class HOSTAPI SoundAddonRecordReader
{
public:
    SoundAddonRecordReader();
    // The lines added since the last call (all of them at the first).
    std::vector<std::string> newLines();

private:
    int (*count_)(void) = nullptr;
    const char *(*line_)(int) = nullptr;
    int seen_ = 0;
};

} // namespace host

#endif // HOST_ADDONRECORDS_H
