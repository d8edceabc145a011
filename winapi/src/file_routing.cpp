// file_routing.cpp: opening and removing simulator files for modules, with Windows meaning.
#include "file_routing.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/platform/Paths.h"

extern "C" FILE *winapiOpenFile(const char *name, const char *mode)
{
    if (!name || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    // The C library ignores Windows' mode letters it does not know ("t" of "r+t").
    FILE *file = fopen(host::resolvePath(name).c_str(), mode);
    if (!file) return nullptr;
    // Windows opens no folder as a file; Linux would for reading.
    struct stat st;
    if (fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        fclose(file);
        errno = EACCES;
        return nullptr;
    }
    return file;
}

extern "C" int winapiRemoveFile(const char *name)
{
    if (!name) {
        errno = EINVAL;
        return -1;
    }
    // Windows' remove deletes files only; the C library's would take an empty folder too.
    return unlink(host::resolvePath(name).c_str());
}
