// PlatformTestSupport.h: what the platform tests share: the simulator folder they were built
// into, a scratch folder to work in, and loading modules the way the host does.
#ifndef TESTS_PLATFORM_PLATFORMTESTSUPPORT_H
#define TESTS_PLATFORM_PLATFORMTESTSUPPORT_H

#include <windows.h>

#include <string>
#include <vector>

// The folder holding the test program: sim/, with the modules in sim/Modules.
std::string simFolder();

// A new empty folder, made the working folder for the object's life, then removed.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::string &path() const { return path_; }
    // Makes a folder or a file (with the text) under the scratch folder; '/' separates folders.
    void makeFolder(const std::string &relative) const;
    void makeFile(const std::string &relative, const std::string &text = "x") const;
    // The names in a folder under the scratch folder ("" for itself), sorted, exactly as stored.
    std::vector<std::string> list(const std::string &relative = std::string()) const;
    std::string read(const std::string &relative) const;

private:
    std::string path_;
    std::string previous_;
};

// Loads and unloads a module file as the host does (LoadLibraryA / dlopen).
HMODULE loadModule(const std::string &path);
void unloadModule(HMODULE module);

#endif // TESTS_PLATFORM_PLATFORMTESTSUPPORT_H
