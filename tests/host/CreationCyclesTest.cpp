// CreationCyclesTest.cpp: a million vessels made and deleted, ten alive at a time, leave the host
// holding no more memory than after the first thousand: nothing it keeps grows with the vessels it
// has seen. Its own program, which counts every byte operator new hands out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ProbeTest.h"

namespace
{

long long bytesInUse = 0;
bool counting = false;

// Each block carries its size in front, kept at the alignment operator new promises.
constexpr std::size_t HEADER = alignof(std::max_align_t);

void *take(std::size_t size)
{
    void *p = std::malloc(size + HEADER);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t *>(p) = size;
    if (counting) bytesInUse += (long long)size;
    return static_cast<char *>(p) + HEADER;
}

void giveBack(void *block)
{
    if (!block) return;
    void *p = static_cast<char *>(block) - HEADER;
    if (counting) bytesInUse -= (long long)*static_cast<std::size_t *>(p);
    std::free(p);
}

} // namespace

void *operator new(std::size_t size)
{
    return take(size);
}
void *operator new[](std::size_t size)
{
    return take(size);
}
void operator delete(void *p) noexcept
{
    giveBack(p);
}
void operator delete[](void *p) noexcept
{
    giveBack(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    giveBack(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    giveBack(p);
}

namespace
{

constexpr int LIVE = 10;
constexpr long CYCLES = 1000000;
constexpr long WARM_UP = 1000;
constexpr long long SLACK = 64 * 1024; // [bytes] what may differ: blocks of one vessel more or less

TEST_F(ProbeTest, AMillionCreationsAndDeletionsLeaveNothingBehind)
{
#ifdef _WIN32
    GTEST_SKIP() << "the host library's allocations are its own there, out of this program's count";
#endif
    sim.setCallLogging(false);
    std::vector<::Vessel *> alive;
    const std::vector<std::string> none;
    long long afterWarmUp = 0;
    counting = true;
    bytesInUse = 0;
    for (long i = 0; i < CYCLES && !HasFailure(); i++) {
        // The vessel made first goes; every other one a module deletes it in a step, the others
        // the host deletes between steps.
        if ((long)alive.size() == LIVE) {
            if (i % 2) {
                oapiDeleteVessel(alive.front());
                sim.step(0.01);
            } else
                ASSERT_TRUE(sim.deleteVessel(alive.front()));
            alive.erase(alive.begin());
        }
        // Names come back (a thousand of them), as a ship's people go out and in again.
        ::Vessel *v = sim.createVessel("V" + std::to_string(i % 1000), "HostProbe", none);
        ASSERT_NE(v, nullptr);
        alive.push_back(v);
        sim.clearEvents(); // the program reads them as they come
        if (i == WARM_UP) afterWarmUp = bytesInUse;
    }
    counting = false;
    EXPECT_EQ(sim.vessels().size(), (std::size_t)LIVE);
    EXPECT_LT(bytesInUse - afterWarmUp, SLACK)
        << "held after the warm-up " << afterWarmUp << ", at the end " << bytesInUse;
}

} // namespace
