// HostPaths.h: simulator file names ("Config\\Vessels\\X.cfg") resolved inside a simulator folder.
#ifndef HOST_HOSTPATHS_H
#define HOST_HOSTPATHS_H

#include <string>

namespace host
{

// Backslashes and slashes separate parts; on Linux each part is matched without regard to case
// against what exists (an exact match first), a missing part is used as written so that a new
// file can be made. An absolute name ignores the folder.
std::string resolveIn(const std::string &folder, const std::string &simulatorName);
bool fileExists(const std::string &path);
bool readTextFile(const std::string &path, std::string &text);
bool writeTextFile(const std::string &path, const std::string &text);

} // namespace host

#endif // HOST_HOSTPATHS_H
