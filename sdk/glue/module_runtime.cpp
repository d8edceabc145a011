// The small runtime of a module built with clang in Microsoft's mode, which links no C runtime library
// of its own, only msvcrt.dll: the DLL entry (static constructors, the module's DllMain, then its
// exit routines), operator new and delete, _fltused, the helpers the compiler calls for what 32-bit
// x86 has no instruction for (stack probes, 64-bit division), and the few C99 routines msvcrt.dll
// lacks that MinGW's headers send to MinGW's library.
#define STRICT
#include <windows.h>

#include <stdarg.h>
#include <stdint.h>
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

// Destructors of static objects, registered by their constructors (clang registers one routine per
// object), and what module code hands to atexit or _onexit. A module's own list, run when the module
// is unloaded: msvcrt's would run them at process exit, after the module is gone. It grows as needed,
// since a module has as many as it has static objects with destructors.
struct ExitRoutine {
    Routine plain;    // atexit's
    _onexit_t onexit; // or _onexit's
};
ExitRoutine *exitRoutines = nullptr;
int exitRoutineCount = 0;
int exitRoutineRoom = 0;

bool addExitRoutine(ExitRoutine routine)
{
    if (exitRoutineCount == exitRoutineRoom) {
        int room = exitRoutineRoom ? 2 * exitRoutineRoom : 32;
        void *grown = realloc(exitRoutines, (size_t)room * sizeof(ExitRoutine));
        if (!grown) return false;
        exitRoutines = (ExitRoutine *)grown;
        exitRoutineRoom = room;
    }
    exitRoutines[exitRoutineCount++] = routine;
    return true;
}

void runConstructors()
{
    for (const Routine *r = moduleConstructorsBegin; r < moduleConstructorsEnd; r++)
        if (*r) (*r)();
}

void runExitRoutines()
{
    // Last registered first. A routine may register another (a destructor that makes a static): it
    // runs next.
    while (exitRoutineCount > 0) {
        ExitRoutine routine = exitRoutines[--exitRoutineCount];
        if (routine.plain)
            routine.plain();
        else
            routine.onexit();
    }
    free(exitRoutines);
    exitRoutines = nullptr;
    exitRoutineRoom = 0;
}

} // namespace

extern "C" int __cdecl atexit(Routine routine)
{
    return routine && addExitRoutine({routine, nullptr}) ? 0 : -1;
}

extern "C" _onexit_t __cdecl _onexit(_onexit_t routine)
{
    return routine && addExitRoutine({nullptr, routine}) ? routine : nullptr;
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
// Stack probes. A function whose frame (or alloca) is a page or more calls _chkstk first with the size
// in EAX, and _chkstk moves ESP down by it: Windows commits a thread's stack a page at a time as the
// guard page below the committed part is touched, so each page is touched in turn, from the top. Every
// other register is left as the caller had it: it is called before the frame is set up, when ECX and
// EDX may still hold arguments (`this` of a member function).
extern "C" __declspec(naked) void _chkstk()
{
    __asm__ volatile("pushl %ecx\n\t"
                     "leal 8(%esp), %ecx\n\t" // the caller's ESP
                     "1:\n\t"
                     "cmpl $0x1000, %eax\n\t"
                     "jb 2f\n\t"
                     "subl $0x1000, %ecx\n\t"
                     "testl %eax, (%ecx)\n\t"
                     "subl $0x1000, %eax\n\t"
                     "jmp 1b\n\t"
                     "2:\n\t"
                     "subl %eax, %ecx\n\t"
                     "testl %eax, (%ecx)\n\t"
                     "movl %esp, %eax\n\t" // the saved ECX, then the return address
                     "movl %ecx, %esp\n\t"
                     "movl (%eax), %ecx\n\t"
                     "jmp *4(%eax)");
}

// ----------------------------------------------------------------------------
// 64-bit division. 32-bit x86 divides 64 bits by 32 at most, so clang calls these for a division or
// remainder of 64-bit numbers; it does its 64-bit multiplications and shifts itself. Both numbers on
// the stack, the result in EDX:EAX, and the callee pops its arguments: __stdcall under the bare names.
namespace
{

typedef unsigned long long u64;

// high:low / d, the quotient fitting in 32 bits (high < d): one division instruction. By zero it
// faults, as a division by zero does in any build.
inline uint32_t divideNarrow(uint32_t high, uint32_t low, uint32_t d, uint32_t &remainder)
{
    uint32_t quotient;
    __asm__("divl %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(d) : "cc");
    return quotient;
}

u64 divideUnsigned(u64 n, u64 d, u64 &remainder)
{
    uint32_t dHigh = (uint32_t)(d >> 32), r;
    if (dHigh == 0) {
        // Long division by a 32-bit divisor, a half of the dividend at a time.
        uint32_t qHigh = divideNarrow(0, (uint32_t)(n >> 32), (uint32_t)d, r);
        uint32_t qLow = divideNarrow(r, (uint32_t)n, (uint32_t)d, r);
        remainder = r;
        return (u64)qHigh << 32 | qLow;
    }
    // A divisor of 33 bits or more leaves a quotient of 32 bits at most. Dividing half the dividend by
    // the divisor's top 32 bits (its highest bit moved to the top) cannot overflow, and scaled back it
    // gives the quotient or one more; one less than that is the quotient or one below it, which the
    // remainder then tells.
    int shift = __builtin_clz(dHigh);
    uint32_t top = (uint32_t)((d << shift) >> 32);
    u64 half = n >> 1;
    u64 q = ((u64)divideNarrow((uint32_t)(half >> 32), (uint32_t)half, top, r) << shift) >> 31;
    if (q != 0) q--;
    u64 rest = n - q * d;
    if (rest >= d) {
        q++;
        rest -= d;
    }
    remainder = rest;
    return q;
}

u64 magnitude(long long x)
{
    return x < 0 ? 0 - (u64)x : (u64)x;
}

} // namespace

extern "C" long long __stdcall alldiv(long long n, long long d) __asm__("__alldiv");
extern "C" u64 __stdcall aulldiv(u64 n, u64 d) __asm__("__aulldiv");
extern "C" long long __stdcall allrem(long long n, long long d) __asm__("__allrem");
extern "C" u64 __stdcall aullrem(u64 n, u64 d) __asm__("__aullrem");

// Quotients are truncated towards zero; a remainder takes the dividend's sign.
long long alldiv(long long n, long long d)
{
    u64 r, q = divideUnsigned(magnitude(n), magnitude(d), r);
    return (long long)((n < 0) != (d < 0) ? 0 - q : q);
}
u64 aulldiv(u64 n, u64 d)
{
    u64 r;
    return divideUnsigned(n, d, r);
}
long long allrem(long long n, long long d)
{
    u64 r;
    divideUnsigned(magnitude(n), magnitude(d), r);
    return (long long)(n < 0 ? 0 - r : r);
}
u64 aullrem(u64 n, u64 d)
{
    u64 r;
    divideUnsigned(n, d, r);
    return r;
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
