/*
 * Checks a capacity-bound dictionary that keeps a list of keys in insertion order beside its map
 * and drops the oldest key when a new one would exceed the limit. The tests look at both halves
 * after each change, since a key left in only one of them would break later evictions. The last
 * test compares the class's own text trace, step by step, with blocks built here.
 */
#include "foundation/CachedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CachedDictionary, ForgetsOldestInsertionFirst) {
    CachedDictionary<int, std::string> dict(3);
    for (int k : {1, 2, 3, 4})
        dict.Add(k, "v" + std::to_string(k));
    EXPECT_EQ(dict.GetAddedList(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(dict.ContainsKey(1));

    // The order is 2, 3, 4 here. Adding 2 again makes it 3, 4, 2, so adding 5 evicts 3 and leaves
    // 4, 2, 5.
    dict.Add(2, "again");
    dict.Add(5, "v5");
    EXPECT_EQ(dict.GetAddedList(), (std::vector<int>{4, 2, 5}));
    EXPECT_FALSE(dict.ContainsKey(3));
    EXPECT_EQ(dict.Get(2), "again");
    EXPECT_EQ(dict.Count(), 3);
}

TEST(CachedDictionary, RemoveAndClearDropFromListAndMap) {
    CachedDictionary<std::string, int> dict;
    for (int i = 0; i < 40; ++i)
        dict.Add("k" + std::to_string(i), i);
    // A default-built dictionary holds 40 entries, so this 41st key pushes out k0 and the count
    // stays at 40.
    dict.Add("k40", 40);
    EXPECT_FALSE(dict.ContainsKey("k0"));
    EXPECT_EQ(dict.Count(), 40);

    dict.Remove("k5");
    EXPECT_FALSE(dict.ContainsKey("k5"));
    EXPECT_EQ(dict.GetAddedList().size(), 39u);
    EXPECT_THROW(dict.Get("k5"), engine::ArgumentError);

    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_TRUE(dict.GetAddedList().empty());
}

TEST(CachedDictionary, IgnoresNullPointers) {
    int value = 7;
    CachedDictionary<int, int*> dict(2);
    // A null pointer is not stored, and the refused call does not block the key: the next Add with
    // a real pointer succeeds.
    dict.Add(1, nullptr);
    EXPECT_FALSE(dict.ContainsKey(1));
    dict.Add(1, &value);
    EXPECT_EQ(*dict.Get(1), 7);
}

TEST(CachedDictionary, SelfCheckTracesEvictionOfTheOldestAndReAddingAsNewest) {
    const std::vector<std::string> trace = CachedDictionary<int, int>::UnitTest();
    auto block = [](const std::string& keys, const std::string& pairs) {
        return std::vector<std::string>{"CachedDictionary#DebugPrint", "-----mAddedList-----", keys,
                                        "-----mDictionary-----", pairs};
    };
    auto pairsOf = [](std::vector<int> keys) {
        std::string s;
        for (int k : keys)
            s += "{" + std::to_string(k) + ", " + std::to_string(k) + "}\n";
        return s;
    };
    std::vector<std::string> expected;
    auto add = [&](const std::string& step, const std::string& keys, std::vector<int> order) {
        expected.push_back(step);
        for (std::string& line : block(keys, pairsOf(std::move(order))))
            expected.push_back(std::move(line));
    };
    add("add 0", "0, ", {0});
    add("add 1 to 9", "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The eleventh entry pushes out the oldest; re-adding 7 moves it to the newest end.
    add("add 10", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    add("re-add 7", "1, 2, 3, 4, 5, 6, 8, 9, 10, 7, ", {1, 2, 3, 4, 5, 6, 8, 9, 10, 7});
    // Reading does not count as use: the order after the get is the same as before it.
    add("get 10: 10", "1, 2, 3, 4, 5, 6, 8, 9, 10, 7, ", {1, 2, 3, 4, 5, 6, 8, 9, 10, 7});
    add("clear", "", {});
    EXPECT_EQ(trace, expected);
}

} // namespace
