// Paths.h: simulator file names ("Config\\Vessels\\RUDERO.cfg") as paths this platform can open.
#ifndef HOST_PLATFORM_PATHS_H
#define HOST_PLATFORM_PATHS_H

#include <string>

#include "host/HostApi.h"

namespace host
{

// A simulator file name, relative to the working folder unless it is absolute, as a path to open.
// On Windows the name is already one and is given back unchanged. Elsewhere backslashes and
// slashes both separate folders, and each part is matched without regard to ASCII case against
// what exists (an exact match wins); a part that does not exist is used as written, so a new file
// can be created under an existing folder.
HOSTAPI std::string resolvePath(const std::string &simulatorName);

} // namespace host

#endif // HOST_PLATFORM_PATHS_H
