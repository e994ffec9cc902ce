/*
 * Checks what the header shows: its number texts, the face that follows HP, the gauges and the
 * buttons. The text formats are tested as plain functions without a scene, the rest through a
 * controller made by MakeScene. Those tests put values into the stored game or the header and read
 * back the texts, the face or the hooks. Stored values must be set before the scene is made, since
 * the header takes them over at its start.
 */
#include "menu/base/HeaderPanel.h"

#include <gtest/gtest.h>

#include "data/Status.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/Define.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"
#include "tests/menu/base/PlayBaseFixture.h"
#include "ui/FaceExpression.h"

namespace playbasetest {
namespace {

// Points are tenths of a percent. From 100 points up the last digit is dropped, not rounded, so
// 155 gives "15%" and 999 gives "99%"; below 100 it is kept as a decimal, so 99 gives "9.9%". The
// value -1 gives the text shown for infinite stamina.
TEST(HeaderTexts, StaminaPointsAsPercent) {
    const struct {
        int value;
        const char* shown;
    } cases[] = {{1000, "100%"}, {999, "99%"}, {155, "15%"}, {100, "10%"}, {99, "9.9%"},
                 {5, "0.5%"},    {1, "0.1%"},  {0, "0%"},    {-1, "---%"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HeaderPanel::StaminaText(c.value), c.shown) << c.value;
    }
}

// Unlike stamina, this percentage is rounded to two decimals: 1 of 800 is 0.125 and shows "0.13%",
// 2 of 3 shows "66.67%". A pair of -1 stands for no further level and gives "MAX".
TEST(HeaderTexts, ExperienceTowardTheNextLevel) {
    const struct {
        int64_t value;
        int64_t max;
        const char* shown;
    } cases[] = {{1, 3, "33.33%"},      {1, 800, "0.13%"}, {0, 100, "0.00%"},
                 {800, 800, "100.00%"}, {2, 3, "66.67%"},  {-1, -1, "MAX"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HeaderPanel::ExpText(c.value, c.max), c.shown) << c.value << " of " << c.max;
    }
}

TEST_F(PlayBaseTest, FaceFollowsTheHpRatioWithStrictThresholds) {
    HeaderPanel& header = MakeScene(true).GetHeaderPanel();
    // The cases sit on both sides of 75, 50 and 25 percent. A value exactly on a threshold belongs
    // to the worse face: 76 smiles, 75 is already normal.
    const struct {
        int hp;
        FaceExpression face;
    } cases[] = {{100, FaceExpression::SMILE}, {76, FaceExpression::SMILE}, {75, FaceExpression::NORMAL},
                 {51, FaceExpression::NORMAL}, {50, FaceExpression::ANGER}, {26, FaceExpression::ANGER},
                 {25, FaceExpression::PAIN},   {0, FaceExpression::PAIN}};
    // The maximum comes first, since the face is chosen from the ratio of HP to it.
    header.SetHpMax(100);
    for (const auto& c : cases) {
        header.SetHpValue(c.hp);
        EXPECT_EQ(header.GetFace(), static_cast<int>(c.face)) << c.hp << " of 100";
    }
}

TEST_F(PlayBaseTest, SceneStartShowsTheStoredStateWithFullHpAndMp) {
    RunningClock(NOW);
    // This date lies far before NOW, past the start-dash days, so the header shows the stored
    // stamina and not the text for infinite stamina.
    SetTutorialFinishDate("2026-01-01 00:00:00");
    Game().level = 12;
    Game().exp = 1;
    Game().stamina = 99;
    SetStock(Define::DB_EX_ITEM_ID_GOLD_COIN, 4321);
    TestPlayCtr& ctr = MakeScene(true);
    const Status status = CharaStatusHolder::GetStatus();
    // With zero HP the full-HP checks below would mean little, so the test stops here.
    ASSERT_GT(status.hp, 0);
    EXPECT_EQ(HeaderText("Level"), "Lv.12");
    EXPECT_EQ(HeaderText("Stamina"), "9.9%");
    EXPECT_EQ(HeaderText("Coin"), "4321");
    EXPECT_EQ(HeaderText("HpValue"), std::to_string(status.hp));
    EXPECT_EQ(HeaderText("HpMax"), std::to_string(status.hp));
    EXPECT_EQ(HeaderText("MpValue"), std::to_string(status.mp));
    // The bars' own start ran first, so the first face is the full-HP one, not the start's.
    EXPECT_EQ(ctr.GetHeaderPanel().GetFace(), static_cast<int>(FaceExpression::SMILE));
    EXPECT_EQ(HeaderText("ExpValue"), HeaderPanel::ExpText(1, LevelManager::GetNextLevelExp(12)));
}

TEST_F(PlayBaseTest, LevelCapShowsMaxAndAFullExperienceGauge) {
    // At the cap there is no next level to count toward, so the text turns to "MAX" and the gauge
    // must be at its full width of 270.
    Game().level = LevelManager::PLAYER_LEVEL_CAP;
    TestPlayCtr& ctr = MakeScene(true);
    EXPECT_EQ(HeaderText("ExpValue"), "MAX");
    engine::GameObject* bar = ctr.GetHeaderPanel().GetGameObject().Find("ExpGauge/Bar");
    EXPECT_FLOAT_EQ(bar->Rect().GetSizeDelta().x, 270.0f);
}

TEST_F(PlayBaseTest, ExitOrPauseByScene_OptionBlankAndDisabled) {
    for (bool isMenu : {true, false}) {
        SCOPED_TRACE(isMenu ? "menu" : "battle");
        TestPlayCtr& ctr = MakeScene(isMenu);
        EXPECT_EQ(HeaderText("ExitButton/Text"), isMenu ? "終了" : "ポーズ");
        EXPECT_EQ(HeaderText("OptionButton/Text"), "---");
        EXPECT_FALSE(ctr.GetHeaderPanel()
                         .GetGameObject()
                         .Find("OptionButton")
                         ->GetComponent<engine::Button>()
                         ->IsInteractable());
        TapHeader("ExitButton");
        // The disabled button is tapped as well: the list below holds a single hook, so this tap
        // must add nothing.
        TapHeader("OptionButton");
        EXPECT_EQ(ctr.mHooks, std::vector<std::string>{isMenu ? "exit" : "pause"});
        engine::Destroy(ctr.GetGameObject());
        Step();
    }
}

TEST_F(PlayBaseTest, LevelUpGrinsForTheTextsRiseThenFollowsHp) {
    TestPlayCtr& ctr = MakeScene(false);
    HeaderPanel& header = ctr.GetHeaderPanel();
    header.SetHpMax(100);
    // 40 of 100 lies in the anger band, which differs from the grin, so the return to the HP face
    // can be seen.
    header.SetHpValue(40);
    ctr.LevelUpAnimation();
    EXPECT_EQ(header.GetFace(), static_cast<int>(FaceExpression::GRIN));
    // Counts the level-up texts on show; hidden ones with the same name are left out.
    const auto copies = [&] {
        int n = 0;
        for (engine::GameObject* child : header.GetGameObject().GetChildren())
            if (child->GetName() == "LevelUpText" && child->IsActiveSelf()) ++n;
        return n;
    };
    EXPECT_EQ(copies(), 1);
    StepFrames(30); // half a second
    EXPECT_EQ(header.GetFace(), static_cast<int>(FaceExpression::GRIN));
    // This makes 44 frames in all, about 0.73 seconds, by which time the text must be gone and the
    // face back to the HP ratio.
    StepFrames(14);
    EXPECT_EQ(header.GetFace(), static_cast<int>(FaceExpression::ANGER));
    EXPECT_EQ(copies(), 0);
}

} // namespace
} // namespace playbasetest
