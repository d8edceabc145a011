// ElementListsTest.cpp: the host's lists of registered elements: a stable list keeps every element
// where it was made, whatever its first block was sized for, and finds each by address; a short list
// keeps its items through growth and copies, inline or on the heap.
#include <gtest/gtest.h>

#include <vector>

#include "host/ShortList.h"
#include "host/StableList.h"

namespace
{

struct Element {
    double value;
    int tag;
};

TEST(ElementLists, StableListKeepsAddressesAndFindsEachElement)
{
    struct Case {
        std::size_t expected; // 0: not told, the default first block
        std::size_t added;
    };
    const Case cases[] = {{0, 0}, {0, 1}, {0, 4},  {0, 5},   {0, 40},  {1, 1},    {1, 9},
                          {3, 3}, {3, 4}, {3, 30}, {28, 28}, {28, 29}, {28, 100}, {13, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected << ", added " << c.added);
        host::StableList<Element> list;
        list.expect(c.expected);
        std::vector<const Element *> made;
        for (std::size_t i = 0; i < c.added; i++) {
            list.push_back(Element{i * 0.5, int(i)});
            made.push_back(&list.back());
        }
        ASSERT_EQ(list.size(), c.added);
        std::size_t i = 0;
        for (const Element &e : list) {
            ASSERT_LT(i, c.added);
            EXPECT_EQ(&e, made[i]);
            EXPECT_EQ(e.tag, int(i));
            EXPECT_EQ(&list[i], made[i]);
            EXPECT_EQ(list.indexOf(made[i]), int(i));
            i++;
        }
        EXPECT_EQ(i, c.added);
        if (c.added) {
            const char *last = reinterpret_cast<const char *>(made.back());
            EXPECT_EQ(list.indexOf(last + 1), -1);         // inside an element, not at its start
            EXPECT_EQ(list.indexOf(made.back() + 1), -1);  // spare room of a block, or beyond
            EXPECT_EQ(list.indexOf(made.front() - 1), -1); // before the first block
        }
        EXPECT_EQ(list.indexOf(nullptr), -1);
        list.clear();
        EXPECT_TRUE(list.empty());
        list.push_back(Element{1, 7}); // usable again after clear
        EXPECT_EQ(list.at(0).tag, 7);
        EXPECT_THROW(list.at(1), std::out_of_range);
    }
}

TEST(ElementLists, StableListTakesNoNewSizeOnceItHoldsABlock)
{
    host::StableList<Element> list;
    list.push_back(Element{0, 0});
    const Element *first = &list[0];
    list.expect(1); // too late: the first block exists; the list goes on as it was
    for (int i = 1; i < 4; i++)
        list.push_back(Element{0, i});
    EXPECT_EQ(&list[0], first);
    EXPECT_EQ(&list[3], first + 3); // still in the first block of 4
}

TEST(ElementLists, ShortListKeepsItsItemsInlineOnTheHeapAndInCopies)
{
    int items[9];
    for (std::size_t n : {0u, 1u, 2u, 3u, 9u}) {
        SCOPED_TRACE(testing::Message() << n << " items");
        host::ShortList<int *, 2> list;
        for (std::size_t i = 0; i < n; i++)
            list.push_back(&items[i]);
        list.push_back(list.empty() ? &items[0] : list.front()); // an item of its own, while it grows
        const std::vector<int *> expected(list.begin(), list.end());
        ASSERT_EQ(expected.size(), n + 1);
        for (std::size_t i = 0; i < n; i++)
            EXPECT_EQ(expected[i], &items[i]);
        EXPECT_EQ(expected.back(), &items[0]);

        host::ShortList<int *, 2> copy(list);
        EXPECT_EQ(std::vector<int *>(copy.begin(), copy.end()), expected);
        for (std::size_t others : {0u, 1u, 5u}) { // assigned over a list held inline and one on the heap
            host::ShortList<int *, 2> target;
            for (std::size_t i = 0; i < others; i++)
                target.push_back(nullptr);
            target = list;
            EXPECT_EQ(std::vector<int *>(target.begin(), target.end()), expected);
        }
        host::ShortList<int *, 2> &self = copy;
        copy = self;
        EXPECT_EQ(std::vector<int *>(copy.begin(), copy.end()), expected);
        EXPECT_EQ(copy.back(), &items[0]);
        EXPECT_EQ(copy.size(), n + 1);
    }
}

} // namespace
