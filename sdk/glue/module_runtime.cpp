// The small runtime of a module built with clang in Microsoft's mode, which links no C runtime library
// of its own, only msvcrt.dll: the DLL entry (static constructors, the module's DllMain, then its
// exit routines), operator new and delete, _fltused, and the few C99 routines msvcrt.dll lacks that
// MinGW's headers send to MinGW's library.
#define STRICT
#include <windows.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>

// Referenced by every object that uses floating point.
extern "C" int _fltused = 0;

// ----------------------------------------------------------------------------
// Static constructors and exit routines. The compiler puts a pointer to each unit's constructor
// routine in .CRT$XCU; the linker sorts the .CRT$XC* sections by name, so these two bound the list.
typedef void(__cdecl *Routine)(void);
#pragma section(".CRT$XCA", read)
#pragma section(".CRT$XCZ", read)
extern "C" __declspec(allocate(".CRT$XCA")) const Routine moduleConstructorsBegin[] = {nullptr};
extern "C" __declspec(allocate(".CRT$XCZ")) const Routine moduleConstructorsEnd[] = {nullptr};

namespace
{

// Destructors of static objects, registered by their constructors. A module's own list, run when
// the module is unloaded: msvcrt's atexit would run them at process exit, after the module is gone.
// The module registers one routine per unit with such objects, far fewer than this.
const int MAX_EXIT_ROUTINES = 64;
Routine exitRoutines[MAX_EXIT_ROUTINES];
int exitRoutineCount = 0;

void runConstructors()
{
    for (const Routine *r = moduleConstructorsBegin; r < moduleConstructorsEnd; r++)
        if (*r) (*r)();
}

void runExitRoutines()
{
    while (exitRoutineCount > 0)
        exitRoutines[--exitRoutineCount]();
}

} // namespace

extern "C" int __cdecl atexit(Routine routine)
{
    if (exitRoutineCount == MAX_EXIT_ROUTINES) return -1;
    exitRoutines[exitRoutineCount++] = routine;
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE hModule, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE hModule, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH) runConstructors();
    BOOL ok = DllMain(hModule, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) runExitRoutines();
    return ok;
}

// ----------------------------------------------------------------------------
// Allocation. Without exceptions a failed plain new cannot throw: it ends the program rather than
// hand out null where callers do not expect it.
const std::nothrow_t std::nothrow{};

void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    return malloc(size ? size : 1);
}
void *operator new[](size_t size, const std::nothrow_t &) noexcept
{
    return malloc(size ? size : 1);
}
void *operator new(size_t size)
{
    void *p = malloc(size ? size : 1);
    if (!p) abort();
    return p;
}
void *operator new[](size_t size)
{
    return operator new(size);
}
void operator delete(void *p) noexcept
{
    free(p);
}
void operator delete[](void *p) noexcept
{
    free(p);
}
void operator delete(void *p, size_t) noexcept
{
    free(p);
}
void operator delete[](void *p, size_t) noexcept
{
    free(p);
}

// ----------------------------------------------------------------------------
// C99 routines. MinGW's headers implement snprintf and vsnprintf with __ms_vsnprintf and turn strtod
// into __strtod; msvcrt.dll has neither, nor strtoll and strnlen.
extern "C" int __cdecl __ms_vsnprintf(char *buffer, size_t size, const char *format, va_list args)
{
    // msvcrt's _vsnprintf neither terminates a text it cuts nor tells its whole length.
    va_list again;
    va_copy(again, args);
    int length = _vscprintf(format, again);
    va_end(again);
    if (size > 0) {
        _vsnprintf(buffer, size, format, args);
        if (length < 0 || (size_t)length >= size) buffer[size - 1] = '\0';
    }
    return length;
}

#undef strtod
extern "C" double __cdecl __strtod(const char *text, char **end)
{
    return strtod(text, end);
}

extern "C" long long __cdecl strtoll(const char *text, char **end, int base)
{
    return _strtoi64(text, end, base);
}

extern "C" size_t __cdecl strnlen(const char *text, size_t most)
{
    size_t n = 0;
    while (n < most && text[n])
        n++;
    return n;
}
