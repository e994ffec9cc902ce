// The whole game played headless like a player against the development server and the shipped
// data: a first start with its terms, registration and name, the tutorial, and on into the menus.
// A picture of each milestone goes to build/screenshots/PlayThrough_<n>-<name>.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/onboarding/OnboardingInstall.h"
#include "app/startup/StartupComponents.h"
#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/base/PlayDialogFactory.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MainMenuInstall.h"
#include "tests/app/startup/StartupFixture.h"
#include "tutorial/TutorialComponents.h"
#include "ui/InputTextDialogController.h"

namespace {

using engine::UiHarness;
using Key = TextManager::KEY;

class PlayThrough : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The real menu scene, not the start-up tests' stand-in.
        std::filesystem::remove(Env().AssetsDir() / "Scenes" / "MainMenu.json");
        InstallOnboarding();
        InstallMainMenu();
        RegisterTutorialComponents();
    }
    void TearDown() override {
        PlayDialogFactory::Set(nullptr);
        StartupFixture::TearDown();
    }

    void Milestone(const std::string& name) {
        StepFrames(45);
        char file[96];
        std::snprintf(file, sizeof file, "PlayThrough_%02d-%s.png", ++mMilestone, name.c_str());
        const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / file).string());
    }

    // Waits until `text` is on screen, lets the dialog's backdrop settle, and taps `tap` (if any).
    void SeeAndTap(const std::string& text, const std::string& tap = "") {
        ASSERT_TRUE(RunUntil([&] { return TextShown(text); })) << "never shown: " << text;
        StepFrames(35);
        if (!tap.empty()) {
            TapText(tap);
            StepOne();
        }
    }

    static InputTextDialogController* TopInput() {
        InputTextDialogController* top = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            for (auto* dialog : root->GetComponentsInChildren<InputTextDialogController>())
                if (!dialog->IsFinish()) top = dialog;
        return top;
    }

    // A new player's first start: the choice, the terms, no partner game, the name.
    void FirstStart(const std::string& name) {
        // The game loads its texts in its first scenes.
        ASSERT_TRUE(RunUntilScene("Title"));
        SeeAndTap(TextManager::Get(Key::LABEL_FIRST_SELECT));
        Milestone("first-start");
        TapText(TextManager::Get(Key::LABEL_FIRST_START));
        StepOne();
        SeeAndTap(TextManager::Get(Key::LABEL_USER_TERMS));
        Milestone("terms");
        TapText(TextManager::Get(Key::LABEL_AGREE));
        StepOne();
        SeeAndTap("連携特典のご案内", TextManager::Get(Key::LABEL_NO));
        SeeAndTap(TextManager::Get(Key::LABEL_INPUT_CHARA_NAME));
        InputTextDialogController* input = TopInput();
        ASSERT_NE(input, nullptr);
        input->GetInputField()->SetText(name);
        StepOne();
        Milestone("name");
        TapText(TextManager::Get(Key::LABEL_OK));
        StepOne();
        SeeAndTap("「" + name + "」でよろしいですか？", TextManager::Get(Key::LABEL_OK));
    }

    int mMilestone = 0;
};

TEST_F(PlayThrough, AFirstStartRegistersNamesAndReachesTheTutorialInTheMenu) {
    Boot();
    FirstStart("ミオ");
    ASSERT_TRUE(RunUntilScene(Define::SCENE_MAIN_MENU));
    StepFrames(90);
    Milestone("menu");
    const GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
    EXPECT_EQ(game.name, "ミオ");
    EXPECT_TRUE(game.tutorialFinishDate.empty());
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
