/*
 * Plays the start-up up to chosen screens and saves a picture of each, with light checks that the
 * expected text or object is there. Most tests begin with a helper that makes a named player in a
 * first run, restarts over the same data and stops at the title. From there a test opens a dialog
 * or taps on, runs enough frames for the screen to settle, and takes the shot. Replies such as
 * maintenance or failed requests are set on the server before Boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup/AppFinishDialogManager.h"
#include "app/startup/AppReviewDialogBuilder.h"
#include "app/startup/FirstStartChain.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "foundation/BaseBehaviour.h"
#include "tests/app/startup/StartupFixture.h"

namespace {

using engine::UiHarness;

// Walks the start-up as a player sees it and saves each screen under build/screenshots/ for a person
// to look at; the checks only make sure the screen shows what it is about.
class StartupLook : public startuptest::StartupFixture {
protected:
    // Creating the folder is harmless when it already exists, so any test can be the first to run.
    // The name "title" ends up as startup-title.png.
    static void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / ("startup-" + name + ".png")).string());
    }
    // Two launches are needed: the first creates the player and runs through to MainMenu, the
    // second finds that player's data and stops at the title for a tap. The restart also removes
    // the starter set here, so the second launch runs without it.
    void ToTitleOf(const std::string& name) {
        FirstStartChain::SetStarter(
            [name](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& l) {
                // Takes the place of the first-start dialogs: the name is stored and written to
                // the table, and OnFinish lets the chain go on. Without that call the first run
                // would not reach MainMenu.
                MyDatabase::Require<GameTransactionTable>().GetData().name = name;
                MyDatabase::Require<GameTransactionTable>().Update();
                l.OnFinish();
            });
        Boot();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        RestartKeepingData();
        Boot();
        ASSERT_TRUE(RunUntilScene("Opening"));
        UiHarness::TapPath("Canvas/Panel");
        ASSERT_TRUE(RunUntilScene("Title"));
        ASSERT_TRUE(RunUntil([&] { return TextShown("画面をタップしてスタート"); }));
        // Past the fade-in from the opening.
        StepFrames(80);
    }
};

TEST_F(StartupLook, OpeningPictures) {
    Boot();
    ASSERT_TRUE(RunUntilScene("Opening"));
    // Each picture just after it appears: 0.5, 1.5, 2.5, 3.5, 4.5 and 6.5 s.
    const float times[] = {0.6f, 1.6f, 2.6f, 3.6f, 4.6f, 6.6f};
    float elapsed = 0.0f;
    for (int i = 0; i < 6; ++i) {
        // Elapsed time runs on across the pictures and is counted from the frame in which Opening
        // was first seen, at 1/60 s a frame. The first shot comes after about 36 frames, the next
        // about 60 frames later, and the last after a gap of 2 s, or 120 frames.
        while (elapsed < times[i]) {
            StepOne();
            elapsed += 1.0f / 60.0f;
        }
        ASSERT_TRUE(UiHarness::Get("Canvas/Pictures/Picture" + std::to_string(i + 1)).IsActiveSelf());
        Shoot("opening-" + std::to_string(i + 1));
    }
}

TEST_F(StartupLook, TitleWaitingForTheTapAndTheExitQuestion) {
    ToTitleOf("リナ");
    StepFrames(30);
    Shoot("title");
    engine::GameObject& parent = UiHarness::Get("Canvas/ViewParent");
    // The dialog needs a behaviour of the running scene as its host; it is checked for null before
    // being dereferenced below.
    auto* host = UiHarness::Get("Canvas").GetComponentOf<BaseBehaviour>();
    ASSERT_NE(host, nullptr);
    AppFinishDialogManager::Show(*host, parent);
    StepFrames(40);
    EXPECT_TRUE(TextShown("ゲーム終了"));
    Shoot("exit-question");
    // Going back closes the question and nothing else happens.
    TapText("戻る");
    StepFrames(10);
    EXPECT_FALSE(TextShown("ゲーム終了"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    AppFinishDialogManager::Show(*host, parent);
    StepFrames(40);
    TapText("終了する");
    // Few enough frames to catch the notice on screen before the quit request, which must then
    // follow within ten more.
    StepFrames(3);
    EXPECT_TRUE(TextShown("しばらくお待ちください…"));
    Shoot("quit-notice");
    EXPECT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 10));
}

TEST_F(StartupLook, ReviewDialog) {
    ToTitleOf("リナ");
    AppReviewDialogBuilder builder;
    builder.SetTitle("アプリの評価");
    builder.SetMessage(
        "冒険を楽しんでもらえていますか？\nよろしければ、ストアで応援のレビューをお願いします！");
    // The buttons have no callbacks because this test only looks at the dialog and does not tap
    // them.
    builder.SetPositiveButton("レビューする", nullptr);
    builder.SetNegativeButton("あとで", nullptr);
    builder.Show(UiHarness::Get("Canvas/ViewParent"));
    StepFrames(40);
    EXPECT_TRUE(TextShown("レビューする"));
    Shoot("review");
}

TEST_F(StartupLook, MaintenanceAndRetryDialogs) {
    ServeNotice(true, "https://example.net/news");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return TextShown("詳細を見る"); }));
    StepFrames(40);
    Shoot("maintenance");
    // Starts over within one test: the second half needs fresh player data and a server without
    // the maintenance notice, and SetUp gives both. GoogleTest's own TearDown then pairs with this
    // SetUp.
    TearDown();
    SetUp();
    // Comes after SetUp, which would clear the injected failures, and before Boot, so the first
    // requests already meet them.
    FailRequests("/resources/version_android.json", 3);
    Boot();
    ASSERT_TRUE(RunUntilScene("Opening"));
    UiHarness::TapPath("Canvas/Panel");
    ASSERT_TRUE(RunUntil([&] { return TextShown("再試行"); }));
    StepFrames(80);
    Shoot("title-retry");
}

TEST_F(StartupLook, TakeoverQuestion) {
    ToTitleOf("リナ");
    RestartKeepingData();
    // Set after the restart, since SetUp clears UserData, and saved before Boot so that the launch
    // finds a player with a takeover pending.
    UserData::SetUserId("AB12-CD34-EF5");
    UserData::SetIsDataTakeover(true);
    UserData::Save();
    Boot();
    ASSERT_TRUE(RunUntilScene("Opening"));
    UiHarness::TapPath("Canvas/Panel");
    ASSERT_TRUE(RunUntil([&] { return TextShown("データ引き継ぎ"); }));
    StepFrames(80);
    Shoot("takeover");
}

TEST_F(StartupLook, MainMenuStandIn) {
    ToTitleOf("リナ");
    UiHarness::TapPath("Canvas/Background");
    ASSERT_TRUE(RunUntilScene("Loading"));
    // Loading has to last beyond these 70 frames, a little over a second, for the picture to show
    // it and not the menu.
    StepFrames(70);
    Shoot("loading");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    StepFrames(80);
    EXPECT_TRUE(TextShown("メインメニュー"));
    Shoot("main-menu");
}

} // namespace
