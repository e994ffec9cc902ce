/*
 * Checks when stamina counts as infinite, given the tutorial's finish date, the clock and the
 * ownership of an item. The two rules are first asked directly, then through a scene, whose choice
 * between them must agree with the table and show up in the header. The remaining tests look at
 * time passing within a scene and at an item gained while a scene is running. They all start the
 * clock at NOW, which the dates are measured against.
 */
#include "menu/base/AbstractCheckStaminaState.h"

#include <gtest/gtest.h>

#include "foundation/Define.h"
#include "menu/base/HeaderPanel.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace playbasetest {
namespace {

// NOW is 2027-01-10 12:00:00; three days before it is the limit's finish date.
struct StaminaCase {
    const char* label;
    const char* finishDate;
    bool owned;
    // Whether the start-dash period is still on; the next two fields are the answers expected from
    // the start-dash and the normal rule.
    bool inDays;
    bool startDash;
    bool normal;
};

// A finish date of 12:00:01 on the 7th puts the limit one second after NOW, so the period is still
// on; with 12:00:00 the limit equals NOW and the period is already over. A running tutorial counts
// as inside the days, yet gives infinite stamina only with the item.
const StaminaCase STAMINA_CASES[] = {
    {"tutorial running", "", false, true, false, false},
    {"tutorial running, item owned", "", true, true, true, true},
    {"one second before the limit", "2027-01-07 12:00:01", false, true, true, false},
    {"one second before the limit, item owned", "2027-01-07 12:00:01", true, true, true, true},
    {"exactly at the limit", "2027-01-07 12:00:00", false, false, false, false},
    {"exactly at the limit, item owned", "2027-01-07 12:00:00", true, false, true, true},
    {"one second past the limit", "2027-01-07 11:59:59", false, false, false, false},
    {"one second past the limit, item owned", "2027-01-07 11:59:59", true, false, true, true},
};

TEST_F(PlayBaseTest, StaminaRulesOverFinishDateClockAndItem) {
    RunningClock(NOW);
    for (const StaminaCase& c : STAMINA_CASES) {
        SCOPED_TRACE(c.label);
        SetTutorialFinishDate(c.finishDate);
        // Writing 0 matters as much as writing 1, since the row before may have left the item
        // owned.
        SetStock(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, c.owned ? 1 : 0);
        EXPECT_EQ(StartDashCheckStaminaState::InDays(), c.inDays);
        StartDashCheckStaminaState startDash;
        startDash.CheckStaminaInfinity();
        EXPECT_EQ(startDash.IsStaminaInfinity(), c.startDash);
        NormalCheckStaminaState normal;
        normal.CheckStaminaInfinity();
        EXPECT_EQ(normal.IsStaminaInfinity(), c.normal);

        // The scene picks the start-dash rule inside the days and the normal one after them.
        TestPlayCtr& ctr = MakeScene(true);
        const bool infinite = c.inDays ? c.startDash : c.normal;
        EXPECT_EQ(ctr.IsStaminaInfinity(), infinite);
        EXPECT_EQ(HeaderText("Stamina"), infinite ? "---%" : HeaderPanel::StaminaText(Game().stamina));
        engine::Destroy(ctr.GetGameObject());
        Step();
    }
}

TEST_F(PlayBaseTest, StartDashEndsDuringTheSceneOnceTheClockReachesTheLimit) {
    RunningClock(NOW);
    // The limit falls two seconds after NOW, so the first run stops one second short and the
    // second lands on it.
    SetTutorialFinishDate("2027-01-07 12:00:02");
    TestPlayCtr& ctr = MakeScene(true);
    EXPECT_TRUE(ctr.IsStaminaInfinity());
    Run(1.0f);
    EXPECT_TRUE(ctr.IsStaminaInfinity()) << "one second before the limit";
    Run(1.0f);
    EXPECT_FALSE(ctr.IsStaminaInfinity()) << "at the limit";
}

TEST_F(PlayBaseTest, ItemBoughtDuringASceneCountsFromTheNextScene) {
    RunningClock(NOW);
    // More than nine days before NOW, so the start-dash period is over and the item alone decides.
    SetTutorialFinishDate("2027-01-01 00:00:00");
    TestPlayCtr& first = MakeScene(true);
    SetStock(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, 1);
    EXPECT_FALSE(first.IsStaminaInfinity());
    engine::Destroy(first.GetGameObject());
    Step();
    EXPECT_TRUE(MakeScene(false).IsStaminaInfinity());
}

} // namespace
} // namespace playbasetest
