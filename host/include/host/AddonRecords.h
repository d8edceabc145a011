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

} // namespace host

#endif // HOST_ADDONRECORDS_H
