// ModuleLibrary.cpp: loading a module file and finding its entry points on either platform.
#include "ModuleLibrary.h"

#ifdef _WIN32
#include <windows.h>

#include "host/platform/HudSurface.h"
#else
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#endif

namespace host
{

#ifdef _WIN32

void *openLibrary(const std::string &path, std::string &error)
{
    // A relative name would go through the system's search order: give the full path.
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    std::string name = (n > 0 && n < MAX_PATH) ? std::string(full) : path;
    HMODULE h = LoadLibraryA(name.c_str());
    if (!h) {
        error = "cannot load " + path + " (error " + std::to_string((unsigned long)GetLastError()) + ")";
        return nullptr;
    }
    routeModuleTextOut(h); // so that what the module draws on a HUD surface is seen there
    return (void *)h;
}

void *librarySymbol(void *library, const char *name)
{
    return library ? (void *)GetProcAddress((HMODULE)library, name) : nullptr;
}

void closeLibrary(void *library)
{
    if (library) FreeLibrary((HMODULE)library);
}

#else

void *openLibrary(const std::string &path, std::string &error)
{
    // dlopen searches the library path for a bare name: give it the file's full path.
    char full[PATH_MAX];
    std::string name = realpath(path.c_str(), full) ? std::string(full) : path;
    void *h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char *msg = dlerror();
        error = "cannot load " + path + (msg ? std::string(": ") + msg : std::string());
    }
    return h;
}

void *librarySymbol(void *library, const char *name)
{
    return library ? dlsym(library, name) : nullptr;
}

void closeLibrary(void *library)
{
    if (library) dlclose(library);
}

#endif

} // namespace host
