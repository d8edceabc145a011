// Paths.cpp: maps simulator file names onto a file system whose names are case-sensitive.
#include "host/platform/Paths.h"

#ifdef _WIN32

namespace host
{

std::string resolvePath(const std::string &simulatorName)
{
    return simulatorName;
}

} // namespace host

#else

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace host
{

namespace
{

bool exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool equalNoCase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = x - 'A' + 'a';
        if (y >= 'A' && y <= 'Z') y = y - 'A' + 'a';
        if (x != y) return false;
    }
    return true;
}

// The entry of the folder whose name equals part without regard to case; empty when none.
// Several candidates ("Config" and "CONFIG") are possible here but not on Windows: the
// first in byte order is taken, so the choice does not depend on the directory's order.
std::string findNoCase(const std::string &folder, const std::string &part)
{
    DIR *dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::vector<std::string> matches;
    while (const dirent *entry = readdir(dir)) {
        if (equalNoCase(entry->d_name, part)) matches.push_back(entry->d_name);
    }
    closedir(dir);
    if (matches.empty()) return std::string();
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::string resolvePath(const std::string &simulatorName)
{
    std::string result;
    bool absolute = !simulatorName.empty() && (simulatorName[0] == '/' || simulatorName[0] == '\\');
    if (absolute) result = "/";
    bool searching = true; // once a part is missing, nothing below it can exist
    size_t pos = 0;
    while (pos <= simulatorName.size()) {
        size_t end = simulatorName.find_first_of("\\/", pos);
        if (end == std::string::npos) end = simulatorName.size();
        std::string part = simulatorName.substr(pos, end - pos);
        bool last = end == simulatorName.size();
        pos = end + 1;
        if (part.empty()) {
            // Doubled separators collapse; a trailing one is kept, it says "a folder".
            if (last && !result.empty() && result.back() != '/') result += '/';
            if (last) break;
            continue;
        }
        std::string folder = result;
        std::string path = folder + part;
        if (searching && part != "." && part != ".." && !exists(path)) {
            std::string found = findNoCase(folder, part);
            if (found.empty())
                searching = false;
            else
                path = folder + found;
        }
        result = path;
        if (!last) result += '/';
        if (last) break;
    }
    return result;
}

} // namespace host

#endif
