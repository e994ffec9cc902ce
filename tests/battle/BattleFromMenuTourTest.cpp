// The game from its first scene into the main menu against the development server, from there
// into a stage battle and back to the menu, each step saved as a screenshot for a look.
#include <filesystem>

#include <gtest/gtest.h>

#include "battle/BattleComponents.h"
#include "battle/BattleCtr.h"
#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/SceneManager.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "menu/base/PlayDialogFactory.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MainMenuInstall.h"
// The start-up fixture belongs to the app library's tests; the tour needs it whole.
#include "tests/app/startup/StartupFixture.cpp"

namespace {

using engine::UiHarness;

// Builds on the start-up fixture so the tour passes through the real boot sequence, and adds the
// menu and battle pieces that the later scenes need.
class BattleFromMenuTour : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The real menu scene, not the start-up tests' stand-in.
        std::filesystem::remove(Env().AssetsDir() / "Scenes" / "MainMenu.json");
        InstallMainMenu();
        RegisterBattleComponents();
    }
    void TearDown() override {
        // The dialog factory is static, so it would stay installed for the next test if it were
        // not unset here.
        PlayDialogFactory::Set(nullptr);
        StartupFixture::TearDown();
    }
    static void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / ("BattleFromMenu_" + name + ".png")).string());
    }
    // A dialog that is closing counts as gone as soon as it is marked for destruction. A scene
    // without the view parent counts as having no dialogs.
    static int Dialogs() {
        engine::GameObject* parent = UiHarness::Find("Canvas/ViewParent");
        int count = 0;
        if (parent != nullptr)
            for (engine::GameObject* child : parent->GetChildren())
                if (!child->IsMarkedForDestroy()) ++count;
        return count;
    }
    // The scene reached and its fade-in over.
    bool Arrive(const std::string& scene) {
        // The scene name alone is not enough: it already matches while the fader still covers the
        // screen, and a screenshot or tap would come too early. The result is false when the wait
        // runs out, so callers assert it.
        return RunUntil([&] {
            const FadeManager* fader = FadeManager::Instance();
            return engine::SceneManager::GetActiveSceneName() == scene && fader != nullptr &&
                   !fader->IsEnabled();
        });
    }
};

TEST_F(BattleFromMenuTour, FromTheMenuIntoAStageBattleAndBack) {
    // Replaces the first-start dialogs with a step that fills in the player row directly. It must
    // be set before Boot, which runs the chain. The row is saved before OnFinish, so whatever
    // follows finds a finished tutorial and enough stamina.
    FirstStartChain::SetStarter([](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& l) {
        GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
        game.name = "リナ";
        game.level = 25;
        game.tutorialFinishDate = "2026-12-01 09:00:00";
        game.stamina = 700;
        MyDatabase::Require<GameTransactionTable>().Update();
        l.OnFinish();
    });
    Boot();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    StepFrames(90);
    // The menu may greet the player with several dialogs in a row. Each pass closes one by
    // whichever button text is visible, then waits 45 frames so that a follow-up dialog can appear
    // before the next count.
    while (Dialogs() > 0) {
        UiHarness::TapText(TextShown("閉じる") ? "閉じる" : "OK");
        StepFrames(45);
    }
    Shoot("1-menu");

    // What the stage selection does with the stage the player picked.
    std::optional<DungeonClearTransactionData> stage =
        MyDatabase::Instance().GetDungeonClearTransactionTable()->SelectFromPrimaryKey(1);
    ASSERT_TRUE(stage);
    // The stage is passed through a static because the battle scene's controller does not exist
    // yet.
    BattleCtr::SetStage(stage->Copy());
    // The route goes through the loading scene, which is told its destination here, so both
    // statics must be set before LoadLevel starts.
    LoadingCtr::sNextSceneName = Define::SCENE_BATTLE;
    LoadingCtr::sAction = [] {};
    FadeManager::Instance()->LoadLevel(Define::SCENE_LOADING, 1.0f);
    ASSERT_TRUE(Arrive(Define::SCENE_BATTLE));
    BattleCtr* battle = engine::SceneManager::FindObjectOfType<BattleCtr>();
    ASSERT_NE(battle, nullptr);
    Shoot("2-battle-start");
    // Read after the battle has been reached, so the later comparison covers only stamina spent
    // from this point on.
    const int stamina = MyDatabase::Require<GameTransactionTable>().GetData().stamina;
    // A defeat also ends the wait, so a lost battle is reported by the next check at once rather
    // than as a timeout.
    ASSERT_TRUE(RunUntil([&] { return battle->GetNowFloor() >= 3 || battle->IsPartyGameOver(); }, 4000));
    EXPECT_FALSE(battle->IsPartyGameOver());
    EXPECT_LT(MyDatabase::Require<GameTransactionTable>().GetData().stamina, stamina);
    Shoot("3-battle-floor-3");

    battle->OnClickPauseButton();
    StepFrames(3);
    Shoot("4-paused");
    battle->OnClickRestartButton();
    battle->OnClickStageButton();
    StepFrames(30);
    Shoot("5-interrupt");
    // The label comes from the game's text table, so the tap still finds the button if the wording
    // changes.
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT));
    ASSERT_TRUE(Arrive("MainMenu"));
    StepFrames(60);
    // The scene name was already checked by Arrive; finding the controller shows that the real
    // menu was built, not merely a scene of that name.
    EXPECT_NE(engine::SceneManager::FindObjectOfType<MainMenuCtr>(), nullptr);
    Shoot("6-back-in-the-menu");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
