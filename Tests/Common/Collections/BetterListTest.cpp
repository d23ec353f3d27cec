/*
 * Checks BetterList as a growing buffer with a separate element count: how the buffer grows and
 * shrinks, which positions can be indexed, and how the list behaves when it is edited, sorted or
 * changed while being enumerated. Most tests build a list with ListOf and compare its counted
 * elements through Elements, while direct indexing looks at slots beyond the count.
 */
#include "_KelmaroCommon/Scripts/Collections/BetterList.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Kelmaro::Common::BetterList;
using testing::ElementsAre;

namespace {

template <class T>
std::vector<T> Elements(const BetterList<T>& list) {
    std::vector<T> elements;
    for (const T& element : list) {
        elements.push_back(element);
    }
    return elements;
}

BetterList<int> ListOf(std::initializer_list<int> elements) {
    BetterList<int> list;
    for (int element : elements) {
        list.Add(element);
    }
    return list;
}

TEST(BetterList, GrowsByDoublingFromThirtyTwoAndTrimsToItsSize) {
    BetterList<int> list;
    EXPECT_TRUE(list.buffer().empty());
    list.Add(0);
    EXPECT_EQ(list.buffer().size(), 32u);
    // Adds 1 to 32 after the 0, so the list ends with 33 elements, one more than the first 32
    // slots hold, and the buffer doubles to 64.
    for (int i = 1; i < 33; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.size(), 33);
    EXPECT_EQ(list.buffer().size(), 64u);

    list.Trim();
    EXPECT_EQ(list.buffer().size(), 33u);
    EXPECT_EQ(list[32], 32);

    const std::span<int> array = list.ToArray();
    EXPECT_EQ(array.data(), list.buffer().data()) << "the buffer itself, not a copy";
    EXPECT_EQ(array.size(), 33u);

    list.Release();
    EXPECT_EQ(list.size(), 0);
    EXPECT_TRUE(list.ToArray().empty());
}

TEST(BetterList, InsertsRemovesAndPops) {
    BetterList<int> list = ListOf({1, 2, 3});
    list.Insert(1, 9);
    // An index outside the elements appends: -1 puts 7 after 1, 9, 2, 3, and 5, by then equal to
    // the size, puts 8 after that.
    list.Insert(-1, 7);
    list.Insert(5, 8);
    EXPECT_THAT(Elements(list), ElementsAre(1, 9, 2, 3, 7, 8));
    EXPECT_EQ(list.IndexOf(2), 2);
    EXPECT_EQ(list.IndexOf(4), -1);
    EXPECT_TRUE(list.Contains(8));

    EXPECT_TRUE(list.Remove(9));
    EXPECT_FALSE(list.Remove(4));
    list.RemoveAt(0);
    // Neither 10 nor -1 names an element, so both calls leave the list as it is.
    list.RemoveAt(10);
    list.RemoveAt(-1);
    EXPECT_THAT(Elements(list), ElementsAre(2, 3, 7, 8));
    EXPECT_EQ(list[4], 0) << "a freed slot is cleared";

    EXPECT_EQ(list.Pop(), 8);
    EXPECT_EQ(list[3], 0);
    list.Clear();
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list[1], 3) << "clearing keeps the buffer's contents";
    // Popping an empty list gives a default value, and the size stays at 0 instead of going
    // negative.
    EXPECT_EQ(list.Pop(), 0);
    EXPECT_EQ(list.size(), 0);

    BetterList<std::string> empty;
    EXPECT_EQ(empty.Pop(), "");
    EXPECT_FALSE(empty.Contains(""));
    empty.RemoveAt(0);
    EXPECT_EQ(empty.size(), 0);
}

TEST(BetterList, ReachesEveryPositionOfItsCapacityAndNoFurther) {
    BetterList<int> list;
    EXPECT_THROW(list[0], Engine::Error);
    list.Add(5);
    // Writing to a slot past the size but within the 32 allocated ones is allowed and adds no
    // element.
    list[31] = 4;
    EXPECT_EQ(list[31], 4);
    EXPECT_EQ(list.size(), 1);
    EXPECT_THROW(list[32], Engine::Error);
    EXPECT_THROW(list[-1], Engine::Error);
}

TEST(BetterList, SortsStably) {
    BetterList<int> numbers = ListOf({3, 1, 2});
    numbers.Sort([](int left, int right) { return left - right; });
    EXPECT_THAT(Elements(numbers), ElementsAre(1, 2, 3));

    // Tens are the key; the units tell equal keys apart.
    BetterList<int> keyed = ListOf({21, 10, 22, 11, 5, 23, 12});
    // Dividing by ten makes 21, 22 and 23 compare equal, so their order in the result is the order
    // they were added in.
    keyed.Sort([](int left, int right) { return left / 10 - right / 10; });
    EXPECT_THAT(Elements(keyed), ElementsAre(5, 10, 11, 12, 21, 22, 23));

    BetterList<int> single = ListOf({4});
    single.Sort([](int, int) -> int { throw Engine::Error("a single element needs no comparison"); });
    EXPECT_THAT(Elements(single), ElementsAre(4));
}

TEST(BetterList, EnumerationSeesTheListAsItChanges) {
    BetterList<int> list = ListOf({1, 2, 3, 4});
    std::vector<int> seen;
    for (int element : list) {
        seen.push_back(element);
        if (element == 2) {
            // Takes 4 off while the loop stands at 2. The end is checked against the current size,
            // so the loop stops after 3.
            list.Pop();
        }
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_TRUE(Elements(BetterList<int>()).empty());
}

} // namespace
