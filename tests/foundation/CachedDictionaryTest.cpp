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
    dict.Add(1, nullptr);
    EXPECT_FALSE(dict.ContainsKey(1));
    dict.Add(1, &value);
    EXPECT_EQ(*dict.Get(1), 7);
}

TEST(CachedDictionary, SelfCheckRuns) { EXPECT_NO_THROW((CachedDictionary<int, int>::UnitTest())); }

} // namespace
