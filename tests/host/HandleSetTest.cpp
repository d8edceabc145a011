// HandleSetTest.cpp: the live-handle set against a plain ordered set through long runs of
// insertions and erasures, as vessels come and go: every answer the same, and the table no larger
// than the most handles live together need.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "host/src/HandleSet.h"

namespace
{

// Handles as the host gives them out: record addresses, a few apart, often reused once freed.
const void *handle(int i)
{
    return (const void *)(std::uintptr_t)(0x10000 + 0x940 * i);
}

TEST(HandleSet, AnswersAsAnOrderedSetThroughChurn)
{
    struct Case {
        int handles; // distinct addresses in play
        int peak;    // most live together
    };
    for (const Case c : {Case{4, 3}, Case{40, 20}, Case{600, 150}, Case{5000, 100}}) {
        SCOPED_TRACE(c.handles);
        host::HandleSet set;
        std::set<const void *> model;
        std::mt19937 rng(7u + (unsigned)c.handles);
        for (int step = 0; step < 40000; step++) {
            const void *h = handle((int)(rng() % (unsigned)c.handles));
            if (model.size() < (size_t)c.peak && rng() % 2) {
                set.insert(h);
                model.insert(h);
            } else {
                set.erase(h);
                model.erase(h);
            }
            ASSERT_EQ(set.size(), model.size());
            if (step % 97 != 0) continue;
            for (int i = 0; i < c.handles; i++) {
                ASSERT_EQ(set.count(handle(i)), model.count(handle(i)) == 1) << "step " << step;
            }
        }
        for (const void *h : model)
            EXPECT_TRUE(set.count(h));
        EXPECT_LE(set.capacity(), (size_t)(c.peak < 8 ? 16 : 4 * c.peak));
    }
}

TEST(HandleSet, RefusesNullAndForgetsEverythingOnClear)
{
    host::HandleSet set;
    EXPECT_FALSE(set.count(nullptr));
    set.insert(nullptr);
    EXPECT_EQ(set.size(), 0u);
    for (int i = 0; i < 50; i++)
        set.insert(handle(i));
    set.insert(handle(3)); // twice is once
    EXPECT_EQ(set.size(), 50u);
    EXPECT_FALSE(set.count(nullptr));
    set.clear();
    for (int i = 0; i < 50; i++)
        EXPECT_FALSE(set.count(handle(i)));
    set.insert(handle(9));
    EXPECT_TRUE(set.count(handle(9)));
}

} // namespace
