// The game from its first scene into the main menu against the development server, then every
// state and every dialog the menu opens, each saved as a screenshot for a look.
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "menu/base/PlayDialogFactory.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MainMenuInstall.h"
// The start-up fixture belongs to the app library's tests; the tour needs it whole.
#include "tests/app/startup/StartupFixture.cpp"

namespace {

using engine::UiHarness;

constexpr const char* BG = "Canvas/Menu/Background";

class MainMenuTour : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The real menu scene, not the start-up tests' stand-in.
        std::filesystem::remove(Env().AssetsDir() / "Scenes" / "MainMenu.json");
        InstallMainMenu();
    }
    void TearDown() override {
        PlayDialogFactory::Set(nullptr);
        StartupFixture::TearDown();
    }

    void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / ("MainMenuTour_" + name + ".png")).string());
        ++mShots;
    }
    // Lets the dialog's backdrop finish fading in, takes the picture, and closes every dialog.
    void ShootDialog(const std::string& name) {
        StepFrames(45);
        EXPECT_GT(Dialogs(), 0) << name;
        Shoot(name);
        for (engine::GameObject* child : UiHarness::Get("Canvas/ViewParent").GetChildren())
            engine::Destroy(*child);
        StepFrames(2);
    }
    static int Dialogs() {
        int count = 0;
        for (engine::GameObject* child : UiHarness::Get("Canvas/ViewParent").GetChildren())
            if (!child->IsMarkedForDestroy()) ++count;
        return count;
    }
    void TapButton(const std::string& path) {
        UiHarness::TapPath(std::string(BG) + "/" + path);
        StepFrames(20);
    }
    int mShots = 0;
};

TEST_F(MainMenuTour, FromTheFirstSceneIntoTheMenuAndThroughEveryState) {
    FirstStartChain::SetStarter([](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& l) {
        GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
        game.name = "リナ";
        game.tutorialFinishDate = "2026-12-01 09:00:00";
        game.stamina = 700;
        MyDatabase::Require<GameTransactionTable>().Update();
        l.OnFinish();
    });
    Boot();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    StepFrames(90);
    MainMenuCtr* menu = engine::SceneManager::FindObjectOfType<MainMenuCtr>();
    ASSERT_NE(menu, nullptr);
    // This version's notice, then the end of the unlimited stamina.
    ASSERT_TRUE(TextShown("アップデート内容"));
    Shoot("01-update-notice");
    TapText("閉じる");
    StepFrames(45);
    Shoot("02-start-notice");
    while (Dialogs() > 0) {
        TapText("OK");
        StepFrames(30);
    }
    Shoot("03-top");

    TapButton("OtherMenuPanel/DoubleGetButton");
    ShootDialog("04-double-get");
    TapButton("OtherMenuPanel/StaminaButton");
    ShootDialog("05-stamina-refill");
    TapButton("Panel1/Button3");
    ShootDialog("06-item-chip");

    const struct {
        int topButton;
        const char* name;
        std::vector<int> dialogs; // the sub panel's buttons that open a dialog of the game
    } subPanels[] = {
        {1, "equip", {1, 2, 3, 4, 5, 6}}, {2, "skillchip", {1, 2, 3, 4, 5}}, {4, "member", {1, 2, 3, 4, 5}}};
    int index = 7;
    const auto next = [&index](const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", index++);
        return number + name;
    };
    for (const auto& sub : subPanels) {
        TapButton("Panel1/Button" + std::to_string(sub.topButton));
        Shoot(next(sub.name));
        for (int button : sub.dialogs) {
            TapButton("Panel2/Button" + std::to_string(button));
            ShootDialog(next(sub.name + std::string("-") + std::to_string(button)));
        }
        TapButton("BackButton");
    }
    // The shared footer's dialogs and the exit question.
    UiHarness::TapText("ステータス");
    ShootDialog(next("status"));
    UiHarness::TapText("才能");
    ShootDialog(next("talent"));
    UiHarness::TapText("アイテム");
    ShootDialog(next("inventory"));
    UiHarness::TapText("一括売却");
    ShootDialog(next("all-sell"));
    UiHarness::TapText("スロット");
    ShootDialog(next("slot-set"));
    TapButton("Panel1/Button6");
    ShootDialog(next("shop"));
    menu->OnClickExitButton();
    ShootDialog(next("exit"));
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
