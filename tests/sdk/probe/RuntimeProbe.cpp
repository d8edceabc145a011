// RuntimeProbe.cpp: a module that leans on what the glue's runtime gives a module built in Microsoft's
// mode: frames and allocas of more than a page (stack probes), 64-bit division, and more static objects
// with destructors than a fixed table would hold. ModuleRuntimeTest.cpp calls it through its exports.
#define STRICT
#define ORBITER_MODULE
#include "Orbitersdk.h"

#include <malloc.h>
#include <stdlib.h>

namespace
{

// Writes n bytes from the lowest address up, before anything above them is touched, as a frame larger
// than a page reaches past the guard page when nothing probed it; then adds them up.
__declspec(noinline) unsigned fill(volatile unsigned char *bytes, int n, unsigned seed)
{
    for (int i = 0; i < n; i++)
        bytes[i] = (unsigned char)(seed + 7u * (unsigned)i);
    unsigned sum = 0;
    for (int i = 0; i < n; i++)
        sum += bytes[i];
    return sum;
}

__declspec(noinline) unsigned deepFrames(int depth, unsigned seed)
{
    volatile unsigned char bytes[64 * 1024];
    unsigned sum = fill(bytes, (int)sizeof(bytes), seed);
    if (depth > 1) sum += deepFrames(depth - 1, seed + 1);
    return sum;
}

// The probe is called before the frame is set up: `this` is still in ECX, the arguments of a fastcall
// function in ECX and EDX.
struct Tally {
    unsigned base;
    __declspec(noinline) unsigned withBigFrame(unsigned seed) const
    {
        volatile unsigned char bytes[6000];
        return base + fill(bytes, (int)sizeof(bytes), seed);
    }
};

__declspec(noinline) unsigned __fastcall inRegisters(unsigned base, unsigned seed)
{
    volatile unsigned char bytes[9000];
    return base + fill(bytes, (int)sizeof(bytes), seed);
}

// Where destructors write what they destroyed: memory of the test, which outlives the module.
int *exitLog = nullptr;
int exitLogRoom = 0;
int *exitLogCount = nullptr;

void record(int id)
{
    if (exitLogCount && *exitLogCount < exitLogRoom) exitLog[(*exitLogCount)++] = id;
}

struct Recorder {
    explicit Recorder(int id) : id(id) {}
    ~Recorder() { record(id); }
    int id;
};

// Made as the module loads, so destroyed last.
Recorder madeAtLoad(-1);

// Statics<N>::make() makes N function statics, numbered 0 to N - 1 in the order they are made.
template <int N> struct Statics {
    static void make()
    {
        Statics<N - 1>::make();
        static Recorder recorder(N - 1);
    }
};
template <> struct Statics<0> {
    static void make() {}
};
const int STATIC_COUNT = 200;

template <int I> void __cdecl plainRoutine()
{
    record(1000 + I);
}
template <int I> int __cdecl onexitRoutine()
{
    record(2000 + I);
    return 0;
}

} // namespace

DLLCLBK unsigned probeFiveKilobyteFrame(unsigned seed)
{
    volatile unsigned char bytes[5 * 1024];
    return fill(bytes, (int)sizeof(bytes), seed);
}

DLLCLBK unsigned probeDeepFrames(int depth, unsigned seed)
{
    return deepFrames(depth, seed);
}

DLLCLBK unsigned probeMemberFrame(unsigned base, unsigned seed)
{
    Tally tally = {base};
    return tally.withBigFrame(seed);
}

DLLCLBK unsigned probeFastcallFrame(unsigned base, unsigned seed)
{
    return inRegisters(base, seed);
}

DLLCLBK unsigned probeAlloca(int size, unsigned seed)
{
    return fill((volatile unsigned char *)_alloca((size_t)size), size, seed);
}

DLLCLBK long long probeQuotient(long long n, long long d)
{
    return n / d;
}
DLLCLBK long long probeRemainder(long long n, long long d)
{
    return n % d;
}
DLLCLBK unsigned long long probeUnsignedQuotient(unsigned long long n, unsigned long long d)
{
    return n / d;
}
DLLCLBK unsigned long long probeUnsignedRemainder(unsigned long long n, unsigned long long d)
{
    return n % d;
}

DLLCLBK void probeWatchExits(int *log, int room, int *count)
{
    exitLog = log;
    exitLogRoom = room;
    exitLogCount = count;
}

DLLCLBK int probeMakeStatics()
{
    Statics<STATIC_COUNT>::make();
    return STATIC_COUNT;
}

// Routines handed to atexit and _onexit by the module's own code, taking turns.
DLLCLBK int probeRegisterExitRoutines()
{
    int registered = 0;
    registered += atexit(plainRoutine<0>) == 0;
    registered += _onexit(onexitRoutine<0>) != nullptr;
    registered += atexit(plainRoutine<1>) == 0;
    registered += _onexit(onexitRoutine<1>) != nullptr;
    return registered;
}
