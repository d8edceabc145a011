// ModuleRuntimeTest.cpp: the glue's runtime for a module built in Microsoft's mode, through a module
// built that way (probe/RuntimeProbe.cpp): the stack probe of frames and allocas larger than a page,
// on a stack that grows as Windows grows it, 64-bit division against this compiler's own, and every
// exit routine run at unload, last first, far past 64 of them.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SimFolder.h"

namespace
{

// The probe loaded for one test and unloaded at its end (or earlier, by unload()).
class RuntimeProbe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        module = LoadLibraryA((testsupport::programFolder() + "/Modules/RuntimeProbe.dll").c_str());
        ASSERT_NE(module, nullptr) << "error " << GetLastError();
    }
    void TearDown() override { unload(); }
    void unload()
    {
        if (module) FreeLibrary(module);
        module = nullptr;
    }

    template <class F> F routine(const char *name)
    {
        F f = reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    HMODULE module = nullptr;
};

// What the probe's fill() adds up: n bytes, byte i being seed + 7 i.
unsigned filled(int n, unsigned seed)
{
    unsigned sum = 0;
    for (int i = 0; i < n; i++)
        sum += (unsigned char)(seed + 7u * (unsigned)i);
    return sum;
}

// Runs the work on a thread whose stack below the frames in use is laid out as Windows leaves a new
// thread's: not committed, under one guard page. Touching the guard page commits it and guards the page
// below it; touching a page past it faults. So a frame of more than a page is only reached by touching
// each page on the way down, from the top.
template <class Work> bool onGrowingStack(Work &work)
{
    struct Run {
        Work *work;
        bool laidOut;
        static DWORD WINAPI start(void *arg)
        {
            Run *run = static_cast<Run *>(arg);
            SYSTEM_INFO system;
            GetSystemInfo(&system);
            const uintptr_t page = system.dwPageSize;
            volatile char here = 0;
            MEMORY_BASIC_INFORMATION stack;
            VirtualQuery((const void *)&here, &stack, sizeof(stack));
            // A few pages for this frame and the calls into the probe, then the guard page, then 2 MB
            // given back.
            uintptr_t guard = ((uintptr_t)&here & ~(page - 1)) - 4 * page, bottom = guard - 512 * page;
            DWORD old;
            run->laidOut = bottom > (uintptr_t)stack.AllocationBase + 16 * page &&
                           VirtualFree((void *)bottom, guard - bottom, MEM_DECOMMIT) &&
                           VirtualProtect((void *)guard, page, PAGE_READWRITE | PAGE_GUARD, &old);
            if (run->laidOut) (*run->work)();
            return 0;
        }
    } run = {&work, false};
    HANDLE thread =
        CreateThread(nullptr, 4 << 20, Run::start, &run, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) return false;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return run.laidOut;
}

TEST_F(RuntimeProbe, FramesOfMoreThanAPageGrowTheStackAPageAtATime)
{
    auto five = routine<unsigned (*)(unsigned)>("probeFiveKilobyteFrame");
    auto deep = routine<unsigned (*)(int, unsigned)>("probeDeepFrames");
    auto allocate = routine<unsigned (*)(int, unsigned)>("probeAlloca");
    ASSERT_TRUE(five && deep && allocate);
    const int sizes[] = {16, 4095, 4096, 4097, 12289, 300000};
    unsigned fives[3], deeps, allocas[6];
    auto work = [&] {
        for (unsigned seed = 0; seed < 3; seed++)
            fives[seed] = five(seed * 100);
        deeps = deep(8, 3); // eight nested frames of 64 KB
        for (int i = 0; i < 6; i++)
            allocas[i] = allocate(sizes[i], 11);
    };
    ASSERT_TRUE(onGrowingStack(work)) << "the thread's stack could not be laid out";
    for (unsigned seed = 0; seed < 3; seed++)
        EXPECT_EQ(fives[seed], filled(5 * 1024, seed * 100)) << seed;
    unsigned expected = 0;
    for (int i = 0; i < 8; i++)
        expected += filled(64 * 1024, 3 + i);
    EXPECT_EQ(deeps, expected);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(allocas[i], filled(sizes[i], 11)) << sizes[i];
}

TEST_F(RuntimeProbe, TheStackProbeKeepsTheArgumentsInRegisters)
{
    auto member = routine<unsigned (*)(unsigned, unsigned)>("probeMemberFrame");
    auto fastcall = routine<unsigned (*)(unsigned, unsigned)>("probeFastcallFrame");
    ASSERT_TRUE(member && fastcall);
    EXPECT_EQ(member(1000000, 5), 1000000 + filled(6000, 5));
    EXPECT_EQ(fastcall(2000000, 9), 2000000 + filled(9000, 9));
}

// Dividends and divisors of every length, of both signs, around the lengths where the division
// changes its way: a divisor of 32 bits or fewer and one of more, quotients of one and of 32 bits.
std::vector<int64_t> divisionOperands()
{
    std::vector<int64_t> values = {1,
                                   2,
                                   3,
                                   7,
                                   10,
                                   0x7fffffff,
                                   0x80000000LL,
                                   0xffffffffLL,
                                   0x100000000LL,
                                   0x100000001LL,
                                   INT64_MAX,
                                   INT64_MAX - 1,
                                   INT64_MIN + 1};
    // Shifted runs of ones, and a few hundred pseudo-random numbers of every bit length.
    for (int bits = 1; bits < 64; bits++)
        values.push_back((int64_t)((1ULL << bits) - 1));
    uint64_t state = 0x9e3779b97f4a7c15ULL;
    for (int i = 0; i < 320; i++) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        values.push_back((int64_t)(state >> (i % 64)));
    }
    size_t n = values.size();
    for (size_t i = 0; i < n; i++)
        if (values[i] != INT64_MIN) values.push_back(-values[i]);
    values.push_back(INT64_MIN);
    return values;
}

TEST_F(RuntimeProbe, DividesSixtyFourBitNumbersAsThisCompilerDoes)
{
    auto quotient = routine<long long (*)(long long, long long)>("probeQuotient");
    auto remainder = routine<long long (*)(long long, long long)>("probeRemainder");
    auto uquotient =
        routine<unsigned long long (*)(unsigned long long, unsigned long long)>("probeUnsignedQuotient");
    auto uremainder =
        routine<unsigned long long (*)(unsigned long long, unsigned long long)>("probeUnsignedRemainder");
    ASSERT_TRUE(quotient && remainder && uquotient && uremainder);
    std::vector<int64_t> values = divisionOperands();
    int wrong = 0;
    for (int64_t n : values)
        for (int64_t d : values) {
            uint64_t un = (uint64_t)n, ud = (uint64_t)d;
            if (d == 0 || (d == -1 && n == INT64_MIN)) continue; // no such quotient
            bool right = quotient(n, d) == n / d && remainder(n, d) == n % d &&
                         uquotient(un, ud) == un / ud && uremainder(un, ud) == un % ud;
            if (!right && ++wrong <= 10) ADD_FAILURE() << n << " / " << d;
        }
    EXPECT_EQ(wrong, 0) << "of " << values.size() * values.size() << " divisions";
}

TEST_F(RuntimeProbe, RunsEveryExitRoutineAtUnloadLastFirst)
{
    auto watch = routine<void (*)(int *, int, int *)>("probeWatchExits");
    auto makeStatics = routine<int (*)()>("probeMakeStatics");
    auto registerRoutines = routine<int (*)()>("probeRegisterExitRoutines");
    ASSERT_TRUE(watch && makeStatics && registerRoutines);
    std::vector<int> log(1000, 0);
    int count = 0;
    watch(log.data(), (int)log.size(), &count);
    int statics = makeStatics();
    ASSERT_GT(statics, 64);
    ASSERT_EQ(registerRoutines(), 4);
    EXPECT_EQ(count, 0) << "nothing runs before the module is unloaded";
    unload();

    // Registered: the static made at load (-1), the function statics 0 to statics - 1 as they were
    // made, then atexit's 1000, _onexit's 2000, atexit's 1001, _onexit's 2001. Run: the other way round.
    std::vector<int> expected = {2001, 1001, 2000, 1000};
    for (int i = statics - 1; i >= 0; i--)
        expected.push_back(i);
    expected.push_back(-1);
    log.resize((size_t)count);
    EXPECT_EQ(log, expected);
}

} // namespace
