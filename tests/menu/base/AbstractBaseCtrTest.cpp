/*
 * Runs the play scene's controller with its real bars and checks where taps, status changes and
 * clock ticks end up. A tap can lead to a dialog, the locked notice or a hook of the scene; the
 * recording factory, the notice text and the controller's hook list show which one it was. The
 * tests share PlayBaseTest, which builds a scene per MakeScene call, so a test that needs several
 * scenes destroys one before making the next. One test loads the shipped assets as a whole, and
 * another only takes pictures of the bars.
 */
#include "menu/base/AbstractBaseCtr.h"

#include <gtest/gtest.h>

#include "app/startup/StartupComponents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AssetCheck.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "menu/base/FooterPanel.h"
#include "menu/base/HeaderPanel.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"
#include "tests/app/AppScreenshot.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace playbasetest {
namespace {

const char* const BLOCK_TEXT = "この機能はチュートリアルが終わると使えるようになります。";

bool BlockShown() { return engine::UiHarness::FindByText(BLOCK_TEXT) != nullptr; }

// One tap on a footer button in one tutorial state, with what must follow. The fields that don't
// apply hold nullptr, false or empty values, and the test checks those too, so a tap that opens a
// dialog and also shows the notice fails.
struct RouteCase {
    const char* button;
    bool tutorial;
    const char* dialog; // the factory's record, or nullptr
    bool blocked;
    const char* hook; // what the scene's hook heard, or nullptr
    const char* title;
    // Class names in the order the dialog receives the adapters; the comparison is sensitive to
    // that order.
    std::vector<std::string> adapters;
};

// The buttons appear once outside and once inside the tutorial. TalentButton is the exception
// among them: in the tutorial it reaches the scene's hook instead of the locked notice.
const RouteCase ROUTE_CASES[] = {
    {"StatusButton", false, "status", false, nullptr, "", {}},
    {"StatusButton", true, nullptr, true, nullptr, "", {}},
    {"TalentButton", false, "talent", false, nullptr, "", {}},
    {"TalentButton", true, nullptr, false, "talentInTutorial", "", {}},
    {"ItemButton",
     false,
     "inventory",
     false,
     nullptr,
     "持ち物",
     {"EquipItemDataAdapter", "SkillChipDataAdapter", "MemberDataAdapter", "OtherItemDataAdapter"}},
    {"ItemButton", true, nullptr, true, nullptr, "", {}},
    {"SlotButton",
     false,
     "slotset",
     false,
     nullptr,
     "スロット設定",
     {"SkillChipDataAdapter", "ItemChipAlreadyCreatedDataAdapter"}},
    {"SlotButton", true, nullptr, true, nullptr, "", {}},
    {"AllSellButton", false, "allsell", false, nullptr, "まとめて売却", {}},
    {"AllSellButton", true, nullptr, true, nullptr, "", {}},
};

// Everything the menus link, the play scenes' bars included, loads with every reference. The
// tutorial's guided controllers sit on some menu templates beside the ordinary ones; they belong to
// a later library, whose tests load those templates whole.
TEST_F(PlayBaseTest, EveryShippedSceneAndTemplateLoads) {
    RegisterStartupComponents();
    for (const auto& problem : engine::AssetCheck::LoadEverything()) {
        // The battle's classes come with the battle library, whose tests load its scene.
        if (problem.asset.find("Battle") != std::string::npos &&
            problem.message.find("unknown component class") != std::string::npos)
            continue;
        // The opening quote ties the match to class names that begin with "Tutorial"; a name with
        // that word further in is still reported.
        if (problem.message.find("unknown component class \"Tutorial") != std::string::npos) continue;
        ADD_FAILURE() << problem.asset << ": " << problem.message;
    }
}

TEST_F(PlayBaseTest, FooterClicksOpenTheirDialogOrTheLockedNotice) {
    for (const RouteCase& c : ROUTE_CASES) {
        SCOPED_TRACE(std::string(c.button) + (c.tutorial ? " in the tutorial" : ""));
        // An empty finish date stands for a tutorial that is still running.
        SetTutorialFinishDate(c.tutorial ? "" : "2026-01-01 00:00:00");
        TestPlayCtr& ctr = MakeScene(true);
        EXPECT_EQ(ctr.IsTutorial(), c.tutorial);
        // The recorder and the sound list live as long as the test, so calls and sounds from the
        // previous row would be counted again without these two clears.
        mDialogs.mCalls.clear();
        ClearSounds();
        TapFooter(c.button);
        EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
        EXPECT_EQ(BlockShown(), c.blocked);
        // This has to be an ASSERT, because the block below reads the first call and must not run
        // on an empty list.
        ASSERT_EQ(mDialogs.mCalls.size(), c.dialog != nullptr ? 1u : 0u);
        if (c.dialog != nullptr) {
            const auto& call = mDialogs.mCalls[0];
            EXPECT_EQ(call.dialog, c.dialog);
            EXPECT_EQ(call.title, c.title);
            EXPECT_EQ(call.adapters, c.adapters);
            EXPECT_EQ(call.parent, &ctr.GetViewParent());
            if (call.dialog == "slotset") {
                EXPECT_EQ(call.listener, &ctr);
            }
        }
        EXPECT_EQ(ctr.mHooks,
                  c.hook != nullptr ? std::vector<std::string>{c.hook} : std::vector<std::string>{});
        // The old scene is removed and a frame stepped before the next row, so two controllers
        // never react to the same tap.
        engine::Destroy(ctr.GetGameObject());
        Step();
    }
}

TEST_F(PlayBaseTest, FinishTutorialUnlocksTheButtonsAtOnce) {
    SetTutorialFinishDate("");
    TestPlayCtr& ctr = MakeScene(true);
    TapFooter("StatusButton");
    EXPECT_TRUE(BlockShown());
    engine::UiHarness::TapText("OK");
    Step();
    EXPECT_FALSE(BlockShown());
    // No new scene is made after this call, so the next tap shows that the running controller
    // looks at the tutorial state anew.
    ctr.FinishTutorial();
    EXPECT_FALSE(ctr.IsTutorial());
    TapFooter("ItemButton");
    ASSERT_EQ(mDialogs.mCalls.size(), 1u);
    EXPECT_EQ(mDialogs.mCalls[0].dialog, "inventory");
}

TEST_F(PlayBaseTest, StaminaFromTheClockReachesTheHeaderUntilTheControllerIsOff) {
    SetTutorialFinishDate("2026-01-01 00:00:00");
    Game().stamina = 500;
    RunningClock(NOW);
    TestPlayCtr& ctr = MakeScene(true);
    // 123 points read as "12%", which the stored 500 can't produce. The text therefore tells
    // whether the clock wrote to the header during the run: it must be replaced here and must
    // survive once the controller is off.
    ctr.GetHeaderPanel().SetStamina(123);
    Run(61.0f);
    EXPECT_EQ(HeaderText("Stamina"), HeaderPanel::StaminaText(Game().stamina)) << "registered at the start";

    ctr.GetHeaderPanel().SetStamina(123);
    ctr.SetEnabled(false);
    Run(61.0f);
    EXPECT_EQ(HeaderText("Stamina"), "12%") << "removed when switched off";
}

TEST_F(PlayBaseTest, StatusChangesReachTheHeaderOnlyInTheMenu) {
    for (bool isMenu : {true, false}) {
        SCOPED_TRACE(isMenu ? "menu" : "battle");
        TestPlayCtr& ctr = MakeScene(isMenu);
        // An HP of 1 serves as a mark: the battle scene must still show it after the status
        // changes, while the menu must show the full HP of level 30.
        ctr.GetHeaderPanel().SetHpValue(1);
        CharaStatusHolder::ChangeLevel(30);
        CharaStatusHolder::Reset();
        const std::string full = std::to_string(CharaStatusHolder::GetStatus().hp);
        EXPECT_EQ(HeaderText("HpValue"), isMenu ? full : "1");
        EXPECT_EQ(HeaderText("HpMax"), isMenu ? full : HeaderText("HpMax"));

        // Destroyed with its scene: the holder no longer tells it anything.
        engine::Destroy(ctr.GetGameObject());
        Step();
        CharaStatusHolder::ChangeLevel(31);
        CharaStatusHolder::Reset();
        // Going back to level 1 makes the step to level 30 a real change again in the second pass.
        CharaStatusHolder::ChangeLevel(1);
        CharaStatusHolder::Reset();
    }
}

TEST_F(PlayBaseTest, ShareSoundsAndSettingOpensTheList) {
    MakeScene(true);
    TapHeader("ShareButton");
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    // Without this clear the second check would see two button sounds instead of one.
    ClearSounds();
    TapHeader("SettingButton");
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    EXPECT_NE(engine::UiHarness::FindByText("設定メニュー"), nullptr);
}

TEST_F(PlayBaseTest, ScreenshotOfThePlaySceneBars) {
    // Gives counts of different widths: 1250 for the first element, 2501 for the second, up to
    // 6254 for the fifth, and ten digits for the last, which is above what a counter can show.
    for (int i = 0; i < 6; ++i)
        SetStock(Define::DB_EX_ITEM_ID_FIRE + i, i == 5 ? 1234567890 : 1250 * (i + 1) + i);
    SetStock(Define::DB_EX_ITEM_ID_GOLD_COIN, 98765);
    // SetUp filled the holder while the stocks were still zero, so it has to load again after the
    // rows change.
    FooterMaterialHolder::Init();
    Game().level = 37;
    // Two fifths of the needed experience leaves the gauge partly filled at 40 percent.
    Game().exp = LevelManager::GetNextLevelExp(37) * 2 / 5;
    Game().stamina = 745;
    RunningClock(NOW);
    TestPlayCtr& menu = MakeScene(true);
    menu.SetHpValue(CharaStatusHolder::GetStatus().hp * 2 / 3);
    apptest::Screenshot("PlayScene_menu");
    engine::Destroy(menu.GetGameObject());
    Step();

    TestPlayCtr& battle = MakeScene(false);
    // The effect is turned on before the material changes, so that going from 1250 to 1260 floats
    // a "+10" in the picture.
    battle.SetEnableMaterialNumToastEffect(true);
    battle.SetHpValue(CharaStatusHolder::GetStatus().hp / 5);
    battle.SetMpValue(CharaStatusHolder::GetStatus().mp / 2);
    FooterMaterialHolder::SetFooterMaterial(101, 1260);
    battle.LevelUpAnimation();
    // Ten frames put the picture in the middle of the level-up text's rise and the floating
    // difference.
    StepFrames(10);
    apptest::Screenshot("PlayScene_battle");
}

} // namespace
} // namespace playbasetest
