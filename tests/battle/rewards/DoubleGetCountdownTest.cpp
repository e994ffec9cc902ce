/*
 * Drives a bonus countdown through simulated frames and checks what it shows, when it ends and
 * when it reaches the database. Each test stores a number of seconds, builds the countdown over
 * the fixture's cell and mSecondData, calls Start, then advances time with Step or StepFrames. The
 * running value lives in mSecondData, while the table row changes only on Save or Stop, so the
 * tests compare the two separately.
 */
#include "battle/rewards/DoubleGetCountdown.h"

#include "battle/views/StateCell.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "tests/battle/rewards/RewardFixture.h"

namespace rewardtest {
namespace {

// The countdown takes a component as its first argument; this one adds no behaviour of its own
// that could disturb the result.
class Counter : public engine::Component {};

class DoubleGetCountdownTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        mCounter = &mOwner->AddComponent<Counter>();
        engine::GameObject& cell = engine::GameObject::Create("DoubleGetCell");
        mCell = &cell.AddComponent<StateCell>();
        // Hidden from the outset, so an active cell after Start proves that Start showed it.
        cell.SetActive(false);
    }
    static void StoreSeconds(int seconds) {
        TotalOptionTransactionData row;
        row.id = TotalOptionTransactionTable::DOUBLE_GET_ROW_ID;
        row.num = seconds;
        MyDatabase::Require<TotalOptionTransactionTable>().Update(row);
    }
    static int64_t StoredSeconds() {
        return QueryLong("SELECT CAST(num AS TEXT) AS v FROM TotalOptionTransaction WHERE id = 1;");
    }

    Counter* mCounter = nullptr;
    StateCell* mCell = nullptr;
    std::optional<TotalOptionTransactionData> mSecondData;
    engine::TaskHandle mLoop;
    // Declared after mSecondData so that it is destroyed first, while the optional it writes
    // through still exists.
    std::unique_ptr<DoubleGetCountdown> mCountdown;
};

TEST_F(DoubleGetCountdownTest, ThreeSecondsShowThreeTwoOneZeroThenHideAndReachTheTableOnlyAtTheStop) {
    StoreSeconds(3);
    mCountdown = std::make_unique<DoubleGetCountdown>(*mCounter, mCell, mSecondData, mLoop);
    mCountdown->Start();
    EXPECT_TRUE(mCountdown->IsDoubleGet());
    EXPECT_TRUE(mCell->GetGameObject().IsActiveSelf());
    std::vector<int> shown{mSecondData->num};
    for (int frame = 0; frame < 3; ++frame) {
        Step(1.0f);
        shown.push_back(mSecondData->num);
        EXPECT_TRUE(mCountdown->IsDoubleGet()) << frame;
    }
    // Zero gets a frame of its own: after 3 seconds the number is 0 but the bonus still holds, and
    // only the next step ends it and hides the cell.
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    Step(1.0f);
    EXPECT_FALSE(mCountdown->IsDoubleGet());
    EXPECT_FALSE(mCell->GetGameObject().IsActiveSelf());
    EXPECT_EQ(StoredSeconds(), 3);
    mCountdown->Stop();
    EXPECT_EQ(StoredSeconds(), 0);
    EXPECT_FALSE(mCountdown->IsRemembered());
}

TEST_F(DoubleGetCountdownTest, ShownValueIsClampedAtZeroForALongFrame) {
    struct Case {
        float duration;
        float elapsed;
        int shown;
    };
    // The time left is rounded up and cut off at 0: 3 - 0.5 = 2.5 shows 3, 3 - 2.9 = 0.1 shows 1,
    // and 3 - 4.5 shows 0 instead of a negative number.
    for (const Case& c :
         std::vector<Case>{{3, 0, 3}, {3, 0.5f, 3}, {3, 1, 2}, {3, 2.9f, 1}, {3, 3, 0}, {3, 4.5f, 0}}) {
        EXPECT_EQ(DoubleGetCountdown::ShownSeconds(c.duration, c.elapsed), c.shown) << c.elapsed;
    }
    StoreSeconds(1);
    mCountdown = std::make_unique<DoubleGetCountdown>(*mCounter, mCell, mSecondData, mLoop);
    mCountdown->Start();
    Step(2.5f);
    EXPECT_EQ(mSecondData->num, 0);
    Step(0.1f);
    EXPECT_FALSE(mCountdown->IsDoubleGet());
}

TEST_F(DoubleGetCountdownTest, StopWritesTheSecondsLeftAndPauseHoldsThem) {
    StoreSeconds(10);
    mCountdown = std::make_unique<DoubleGetCountdown>(*mCounter, mCell, mSecondData, mLoop);
    mCountdown->Start();
    // 15 frames of 0.1 make 1.5 seconds, so 8.5 are left and 9 is shown. The 50 frames at time
    // scale 0 add nothing.
    StepFrames(15, 0.1f);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(50, 0.1f);
    EXPECT_EQ(mSecondData->num, 9);
    engine::Time::SetTimeScale(1.0f);
    mCountdown->Save();
    EXPECT_EQ(StoredSeconds(), 9);
    // Save did not stop the countdown: another second leaves 7.5, which Stop stores as 8.
    StepFrames(10, 0.1f);
    mCountdown->Stop();
    EXPECT_FALSE(mSecondData.has_value());
    EXPECT_EQ(StoredSeconds(), 8);
    EXPECT_TRUE(mCountdown->IsDoubleGet()) << "a stop freezes the bonus, it does not end it";
    // A second stop has nothing remembered and writes nothing.
    StoreSeconds(4);
    mCountdown->Stop();
    EXPECT_EQ(StoredSeconds(), 4);
}

TEST_F(DoubleGetCountdownTest, NoSecondsLeftStartsNothing) {
    StoreSeconds(0);
    mCountdown = std::make_unique<DoubleGetCountdown>(*mCounter, mCell, mSecondData, mLoop);
    mCountdown->Start();
    EXPECT_FALSE(mCountdown->IsDoubleGet());
    EXPECT_FALSE(mCountdown->IsRemembered());
    EXPECT_FALSE(mCell->GetGameObject().IsActiveSelf());
}

} // namespace
} // namespace rewardtest
