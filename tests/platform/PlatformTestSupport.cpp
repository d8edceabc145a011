// PlatformTestSupport.cpp: scratch folders and module loading for the platform tests.
#include "PlatformTestSupport.h"

#include "SimFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

// Gives each platform test a private place on disk and one way to load modules on either system. A
// ScratchFolder creates its folder and moves the whole process into it, then moves back and
// deletes it when destroyed. The working folder is shared by the process, so nested objects must
// end in reverse order.
std::string simFolder()
{
    return testsupport::programFolder();
}

ScratchFolder::ScratchFolder()
{
    static int made = 0;
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The counter separates folders made within one clock tick; the stamp makes a clash with
    // another run unlikely.
    fs::path dir = fs::temp_directory_path() /
                   ("rudero-platform-" + std::to_string(stamp) + "-" + std::to_string(++made));
    fs::create_directories(dir);
    path_ = dir.string();
    previous_ = fs::current_path().string();
    fs::current_path(dir);
}

ScratchFolder::~ScratchFolder()
{
    // The error codes keep the destructor from throwing. Leaving comes first because Windows won't
    // delete a process's working folder.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchFolder::makeFolder(const std::string &relative) const
{
    fs::create_directories(fs::path(path_) / relative);
}

void ScratchFolder::makeFile(const std::string &relative, const std::string &text) const
{
    fs::path file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> ScratchFolder::list(const std::string &relative) const
{
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry &e : fs::directory_iterator(fs::path(path_) / relative, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ScratchFolder::read(const std::string &relative) const
{
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HMODULE loadModule(const std::string &path)
{
#ifdef _WIN32
    return LoadLibraryA(path.c_str());
#else
    // RTLD_NOW makes an unresolved function fail here, as a null handle, rather than at its first
    // call.
    return static_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
#endif
}

void unloadModule(HMODULE module)
{
    if (!module) return;
#ifdef _WIN32
    FreeLibrary(module);
#else
    dlclose(module);
#endif
}
