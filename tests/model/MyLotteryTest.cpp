/*
 * Checks a weighted draw in which the element at position k, counted from 1, weighs k squared, so
 * later elements win more often; the reverse draw favours the earlier ones. Random numbers come
 * from a script that each test fills in advance, which makes the winners exact.
 */
#include "model/MyLottery.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/platform/Random.h"

namespace {

class MyLotteryTest : public ::testing::Test {
protected:
    void SetUp() override { mScript = &engine::Random::UseScripted(); }
    // The random source is global, so the script must not outlive the test.
    void TearDown() override { engine::Random::UseDefaultSource(); }

    engine::ScriptedRandom* mScript = nullptr;
    MyLib::MyLottery<std::string> mLottery;
};

TEST_F(MyLotteryTest, PositionsWeighTheirSquare) {
    const std::vector<std::string> list{"a", "b", "c"};
    std::map<std::string, int> hits;
    // Three elements weigh 1 + 4 + 9 = 14, so draws 0 to 13 cover every outcome once and the hits
    // equal the weights.
    for (int r = 0; r < 14; ++r) {
        mScript->Push(r);
    }
    for (int r = 0; r < 14; ++r) {
        ++hits[mLottery.Roulette(list)];
    }
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(hits["a"], 1);
    EXPECT_EQ(hits["b"], 4);
    EXPECT_EQ(hits["c"], 9);
}

TEST_F(MyLotteryTest, ReverseFavoursTheFirstAndLeavesTheListAlone) {
    const std::vector<std::string> list{"a", "b"};
    // In reverse, b weighs 1 and a weighs 4: draw 0 gives b, draws 1 and 4 give a. The last two
    // draws go forward, where 0 gives a.
    mScript->Push(0).Push(1).Push(4).Push(0).Push(4);
    EXPECT_EQ(mLottery.RouletteReverse(list), "b");
    EXPECT_EQ(mLottery.RouletteReverse(list), "a");
    EXPECT_EQ(mLottery.RouletteReverse(list), "a");
    EXPECT_EQ(mLottery.Roulette(list), "a");
    EXPECT_EQ(mLottery.Roulette(list), "b");
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MyLotteryTest, EmptyListGivesTheDefaultWithoutADraw) {
    EXPECT_EQ(mLottery.Roulette({}), "");
    EXPECT_EQ(mLottery.RouletteReverse({}), "");
    MyLib::MyLottery<const int*> pointers;
    EXPECT_EQ(pointers.Roulette({}), nullptr);
    EXPECT_TRUE(mScript->IsExhausted());
}

TEST_F(MyLotteryTest, SingleElementAlwaysWins) {
    mScript->Push(0);
    EXPECT_EQ(mLottery.Roulette({"only"}), "only");
    EXPECT_TRUE(mScript->IsExhausted());
}

TEST_F(MyLotteryTest, ListBeyondOneDrawIsRefused) {
    // 1860 elements weigh 2 146 682 110 in all, still one 32-bit draw; 1861 do not.
    std::vector<int> list(1860);
    std::iota(list.begin(), list.end(), 1);
    MyLib::MyLottery<int> lottery;
    // The highest draw, total minus one, must land on the last element.
    mScript->Push(2146682109);
    EXPECT_EQ(lottery.Roulette(list), 1860);
    list.push_back(1861);
    EXPECT_THROW(lottery.Roulette(list), engine::ArgumentError);
    EXPECT_TRUE(mScript->IsExhausted());
}

} // namespace
