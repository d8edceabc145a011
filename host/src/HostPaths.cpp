// HostPaths.cpp: resolving simulator file names inside the simulator folder, and whole-file reading.
#include "HostPaths.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "host/platform/Paths.h"

namespace host
{

bool fileExists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFREG;
}

// The platform's rules for one name; the folder is put in front unless the name is absolute.
std::string resolveIn(const std::string &folder, const std::string &name)
{
    bool absolute =
        (!name.empty() && (name[0] == '/' || name[0] == '\\')) || (name.size() > 1 && name[1] == ':');
    if (absolute || folder.empty() || folder == ".") return resolvePath(name);
#ifdef _WIN32
    return resolvePath(folder + "\\" + name);
#else
    return resolvePath(folder + "/" + name);
#endif
}

bool readTextFile(const std::string &path, std::string &text)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return false;
    text.clear();
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        text.append(buf, n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

bool writeTextFile(const std::string &path, const std::string &text)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (fclose(f) == 0) && ok;
    return ok;
}

} // namespace host
