// module_handles.cpp: GetModuleHandleA and GetProcAddress over the modules the loader holds.
#include <windows.h>

#include <dlfcn.h>
#include <link.h>
#include <limits.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "host/platform/Paths.h"

namespace
{

std::string lowerCase(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string baseName(const std::string &path)
{
    size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string realPath(const std::string &path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

int collectLoaded(dl_phdr_info *info, size_t, void *data)
{
    if (info->dlpi_name && info->dlpi_name[0])
        static_cast<std::vector<std::string> *>(data)->push_back(info->dlpi_name);
    return 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) HMODULE GetModuleHandleA(LPCSTR name)
{
    if (!name) {
        // The program itself. Its handle needs no reference kept.
        void *self = dlopen(nullptr, RTLD_NOW);
        if (self) dlclose(self);
        return static_cast<HMODULE>(self);
    }
    std::string wanted = name;
    std::string file = baseName(wanted);
    if (file.empty()) return nullptr;
    // As on Windows: a name without extension means a ".dll"; a trailing dot means none.
    if (file.find('.') == std::string::npos) {
        wanted += ".dll";
        file += ".dll";
    } else if (file.back() == '.') {
        wanted.pop_back();
        file.pop_back();
    }
    bool withFolder = file.size() != wanted.size();
    std::string wantedReal = withFolder ? realPath(host::resolvePath(wanted)) : std::string();
    if (withFolder && wantedReal.empty()) return nullptr;

    std::vector<std::string> loaded;
    dl_iterate_phdr(collectLoaded, &loaded);
    for (const std::string &path : loaded) {
        if (lowerCase(baseName(path)) != lowerCase(file)) continue;
        if (withFolder && realPath(path) != wantedReal) continue;
        // RTLD_NOLOAD finds a loaded module and never loads one. It takes a reference, which is
        // given back at once: Windows' GetModuleHandle keeps none.
        void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle) continue;
        dlclose(handle);
        return static_cast<HMODULE>(handle);
    }
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    // Names below 0x10000 are ordinals on Windows, which shared objects do not have.
    if (!module || reinterpret_cast<uintptr_t>(name) < 0x10000) return nullptr;
    void *symbol = dlsym(module, name);
    if (!symbol) return nullptr;
    // dlsym also searches the module's dependencies (the C library, the host); Windows looks only
    // at the module's own export table. Keep a symbol only when it lies in the module itself.
    link_map *own = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &own) != 0 || !own) return nullptr;
    Dl_info info;
    link_map *holder = nullptr;
    if (!dladdr1(symbol, &info, reinterpret_cast<void **>(&holder), RTLD_DL_LINKMAP) || holder != own)
        return nullptr;
    return reinterpret_cast<FARPROC>(symbol);
}
