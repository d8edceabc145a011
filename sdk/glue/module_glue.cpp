// The SDK's module glue: tells the simulator about the module at load, calls the module's
// exit routine at unload, and supplies GetModuleVersion. Every module links it.
#define STRICT
#include "GlueImports.h"

// Referenced from Orbitersdk.h so that the linker takes this object into every module.
void orbiterGlueAnchor() {}

DLLCLBK int GetModuleVersion(void)
{
    static int version = 0;
    if (!version) version = Date2Int((char *)"Aug 30 2010");
    return version;
}

typedef void (*ModuleExitFunc)(HINSTANCE);

static void callModuleExit(HINSTANCE hModule)
{
    // Through void (*)(void), the one function type any other may be cast from and to.
    ModuleExitFunc exitFunc = (ModuleExitFunc)(void (*)(void))GetProcAddress(hModule, "ExitModule");
    if (!exitFunc) exitFunc = (ModuleExitFunc)(void (*)(void))GetProcAddress(hModule, "opcDLLExit");
    if (exitFunc) exitFunc(hModule);
}

#ifdef _WIN32

BOOL WINAPI DllMain(HINSTANCE hModule, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        InitLib(hModule);
        break;
    case DLL_PROCESS_DETACH:
        callModuleExit(hModule);
        break;
    }
    return TRUE;
}

#else // Linux: the loader's constructor and destructor take the place of DllMain.

#include <dlfcn.h>

static HINSTANCE ownInstance;

__attribute__((constructor)) static void moduleAttach()
{
    Dl_info info;
    if (dladdr((void *)&orbiterGlueAnchor, &info) && info.dli_fname) {
        // The module is being loaded, so this only finds it; it takes no extra reference.
        void *handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        ownInstance = (HINSTANCE)handle;
    }
    InitLib(ownInstance);
}

__attribute__((destructor)) static void moduleDetach()
{
    if (ownInstance) callModuleExit(ownInstance);
}

#endif
