// find_files.cpp: FindFirstFileA, FindNextFileA and FindClose over a folder of the simulator.
#include <windows.h>

#include <dirent.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/platform/Paths.h"

namespace
{

// What one listing found, handed out one entry per call.
struct FindState {
    std::vector<WIN32_FIND_DATAA> entries;
    // Index of the entry the next FindNextFileA call returns; entries are not changed once the
    // handle is out.
    size_t next = 0;
};

// Changes only ASCII a to z, so other bytes compare exactly and the result does not depend on the
// locale.
char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// '*' any run of characters, '?' any one, others equal without regard to ASCII case.
bool matches(const char *pattern, const char *name)
{
    // The last '*' seen and the place in the name where its run currently ends. With "*.cfg" and
    // "a.b.cfg", the first dot matches but 'b' is not 'c', so the run grows until it covers "a.b"
    // and the rest fits.
    const char *star = nullptr, *resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || upper(*pattern) == upper(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // Let the last '*' take one more character and retry what follows it. Going back to an
            // earlier '*' is never needed, as a longer run there would only leave less of the
            // name.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up; leftover stars can still match nothing, anything else fails.
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// Windows' FILETIME: 100-nanosecond ticks since 1601.
FILETIME fileTime(const timespec &t)
{
    const unsigned long long EPOCH_1601_TO_1970 = 116444736000000000ULL;
    // One second and 500 nanoseconds after 1970 adds 10000000 + 5 ticks.
    unsigned long long ticks = EPOCH_1601_TO_1970 + static_cast<unsigned long long>(t.tv_sec) * 10000000ULL +
                               static_cast<unsigned long long>(t.tv_nsec) / 100;
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(ticks);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return ft;
}

// Fills data for one directory entry; on false data is untouched and the caller skips the entry.
bool describe(const std::string &folder, const char *name, WIN32_FIND_DATAA &data)
{
    size_t length = strlen(name);
    if (length >= sizeof data.cFileName) return false; // a name Windows could not hold
    struct stat st;
    if (stat((folder + "/" + name).c_str(), &st) != 0) return false; // a dangling link
    // Fields not set below must read as zero, among them a folder's size.
    memset(&data, 0, sizeof data);
    if (S_ISDIR(st.st_mode))
        data.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
    else
        data.dwFileAttributes = FILE_ATTRIBUTE_ARCHIVE; // what a file written in the usual way carries
    if (!(st.st_mode & S_IWUSR)) data.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    // stat gives no creation time here, so the last write stands in.
    data.ftCreationTime = fileTime(st.st_mtim);
    data.ftLastAccessTime = fileTime(st.st_atim);
    data.ftLastWriteTime = fileTime(st.st_mtim);
    if (!S_ISDIR(st.st_mode)) {
        // A file of 5368709120 bytes gives high 1 and low 1073741824.
        unsigned long long size = static_cast<unsigned long long>(st.st_size);
        data.nFileSizeLow = static_cast<DWORD>(size);
        data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    }
    memcpy(data.cFileName, name, length + 1);
    return true;
}

// Windows lists a folder in name order without regard to case; so does this, whatever order
// the directory itself keeps.
bool byName(const WIN32_FIND_DATAA &a, const WIN32_FIND_DATAA &b)
{
    for (const char *x = a.cFileName, *y = b.cFileName;; ++x, ++y) {
        if (upper(*x) != upper(*y)) return upper(*x) < upper(*y);
        // Both names end here, equal but for case. The exact comparison fixes their order: "A.TXT"
        // comes before "a.txt".
        if (!*x) return strcmp(a.cFileName, b.cFileName) < 0;
    }
}

} // namespace

// Reads the whole folder at once, so later changes to it do not show in the listing. The returned
// handle owns the FindState until FindClose.
extern "C" __attribute__((visibility("default"))) HANDLE FindFirstFileA(LPCSTR pattern,
                                                                        LPWIN32_FIND_DATAA data)
{
    if (!pattern || !data) return INVALID_HANDLE_VALUE;
    std::string full = pattern;
    // "config\\*.cfg" splits into the folder "config\\" and the name pattern "*.cfg"; without a
    // separator the current directory is searched.
    size_t sep = full.find_last_of("\\/");
    std::string namePattern = sep == std::string::npos ? full : full.substr(sep + 1);
    if (namePattern.empty()) return INVALID_HANDLE_VALUE;
    std::string folder = sep == std::string::npos ? "." : host::resolvePath(full.substr(0, sep + 1));
    if (folder.empty()) folder = "/";

    DIR *dir = opendir(folder.c_str());
    if (!dir) return INVALID_HANDLE_VALUE;
    FindState *state = new FindState;
    while (const dirent *entry = readdir(dir)) {
        WIN32_FIND_DATAA found;
        if (matches(namePattern.c_str(), entry->d_name) && describe(folder, entry->d_name, found))
            state->entries.push_back(found);
    }
    closedir(dir);
    // No match means no handle for the caller to close, so the state is freed here.
    if (state->entries.empty()) {
        delete state;
        return INVALID_HANDLE_VALUE;
    }
    std::sort(state->entries.begin(), state->entries.end(), byName);
    *data = state->entries[0];
    state->next = 1;
    return static_cast<HANDLE>(state);
}

extern "C" __attribute__((visibility("default"))) BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data)
{
    if (!find || find == INVALID_HANDLE_VALUE || !data) return FALSE;
    FindState *state = static_cast<FindState *>(find);
    // At the end data stays as it was, and further calls keep returning FALSE.
    if (state->next >= state->entries.size()) return FALSE;
    *data = state->entries[state->next++];
    return TRUE;
}

// Frees the listing; the handle must not be used again afterwards.
extern "C" __attribute__((visibility("default"))) BOOL FindClose(HANDLE find)
{
    if (!find || find == INVALID_HANDLE_VALUE) return FALSE;
    delete static_cast<FindState *>(find);
    return TRUE;
}
