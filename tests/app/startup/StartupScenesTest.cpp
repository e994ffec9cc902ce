/*
 * Drives the app from its first scene to the main menu and checks what a player and the server
 * would notice: scenes visited, texts, sounds, requests, files and the quit. Before Boot, a test
 * sets the server's answers, the saved settings and the first-start step, because the launch reads
 * them as it runs. It then steps frames until a scene or text appears and compares the fixture's
 * records. Loops over cases call TearDown and SetUp themselves, so that a case does not inherit
 * the scene, files or request counts of the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/startup/AppFinishDialogManager.h"
#include "app/startup/FirstStartChain.h"
#include "app/startup/OpeningCtr.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/ui/AssetCheck.h"
#include "engine/ui/UiHarness.h"
#include "foundation/AudioManager.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/TextManager.h"
#include "tests/app/startup/StartupFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneManager;
using engine::UiHarness;

using StartupRun = startuptest::StartupFixture;

// Names the character, as the first-start chain does at its end.
void NameTheCharacterOnFinish() {
    FirstStartChain::SetStarter(
        [](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& listener) {
            MyDatabase::Instance().GetGameTransactionTable()->GetData().name = "リナ";
            MyDatabase::Instance().GetGameTransactionTable()->Update();
            listener.OnFinish();
        });
}

// Templates whose controllers belong to later libraries are not linked here; those libraries'
// tests check them.
TEST_F(StartupRun, EveryShippedSceneAndTemplateLoads) {
    // ADD_FAILURE does not end the test, so one run names each broken asset instead of stopping at
    // the first.
    for (const auto& problem : engine::AssetCheck::LoadEverything()) {
        if (problem.message.find("unknown component class") != std::string::npos) continue;
        ADD_FAILURE() << problem.asset << ": " << problem.message;
    }
}

TEST_F(StartupRun, FreshInstallWalksThroughEveryScene) {
    ServeNotice(false);
    NameTheCharacterOnFinish();
    Boot();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(ScenesSeen(),
              (std::vector<std::string>{"First", "Second", "Opening", "Title", "Loading", "MainMenu"}));
    EXPECT_TRUE(fs::exists(engine::Paths::PersistentDataPath() / "gamedata.db"));
    // The notice was asked for once: the clock's first start took the kept one.
    EXPECT_EQ(CountOf("/resources/maintenanceinfo_android.php"), 1);
    // The opening played its five drum beats and the clappers, in that order.
    const std::vector<std::string> sounds = PlayedSounds();
    // The min keeps the range inside the list: with four sounds played the copy has four entries
    // and the comparison fails, without reading past the end. Sounds after the sixth are left out.
    const std::vector<std::string> opening(sounds.begin(),
                                           sounds.begin() + std::min<size_t>(6, sounds.size()));
    EXPECT_EQ(opening, (std::vector<std::string>{"sound_taiko_1", "sound_taiko_1", "sound_taiko_1",
                                                 "sound_taiko_1", "sound_taiko_1", "sound_hyoushigi"}));
    EXPECT_EQ(ExceptionCount(), 0);
}

// The first scene loads its six effects in order and applies the stored sound settings before the
// opening plays; the hand-over to the menus loads their seventeen effects in order.
TEST_F(StartupRun, EffectsAndSoundSettingsFollowTheScenes) {
    UserData::SetEnableBgmFlg(false);
    UserData::SetSoundVolume(0.3f);
    UserData::Save();
    NameTheCharacterOnFinish();
    Boot();
    StepOne();
    EXPECT_EQ(LoadedSounds(),
              (std::vector<std::string>{"sound_start", "sound_button", "sound_cancel", "sound_taiko_1",
                                        "sound_hyoushigi", "sound_announce"}));
    ASSERT_TRUE(RunUntil([&] { return !PlayedSounds().empty(); }));
    EXPECT_EQ(PlayedSounds().front(), "sound_taiko_1");
    EXPECT_FLOAT_EQ(LastSoundVolume(), 0.3f);
    EXPECT_FALSE(AudioManager::Instance()->IsBgmEnabled());
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    // The drum and the clappers are gone from this list and the four shared effects appear once,
    // so the hand-over replaces the loaded set instead of adding to it.
    EXPECT_EQ(LoadedSounds(),
              (std::vector<std::string>{"sound_start", "sound_button", "sound_cancel", "sound_announce",
                                        "sound_lock", "sound_cashregister", "sound_success", "sound_failed",
                                        "sound_popup", "sound_pinpon", "sound_disappearance",
                                        "sound_battle_000", "sound_battle_008", "sound_battle_009",
                                        "sound_heal_1", "sound_encounting", "sound_levelup"}));
}

TEST_F(StartupRun, MaintenanceStopsBeforeTheDatabase) {
    struct Case {
        std::string link;
        std::vector<std::string> buttons;
    };
    for (const Case& c :
         {Case{"", {"終了する"}}, Case{"https://example.net/news", {"詳細を見る", "終了する"}}}) {
        SCOPED_TRACE(c.link);
        TearDown();
        SetUp();
        ServeNotice(true, c.link);
        Boot();
        ASSERT_TRUE(RunUntil([&] { return TextShown("ただいまメンテナンス中です。"); }));
        StepFrames(30);
        EXPECT_TRUE(TextShown("メンテナンス中"));
        for (const std::string& button : c.buttons)
            EXPECT_TRUE(TextShown(button)) << button;
        // Checked in both directions: for the empty link both sides are false, so a stray details
        // button fails too.
        EXPECT_EQ(TextShown("詳細を見る"), !c.link.empty());
        EXPECT_FALSE(fs::exists(engine::Paths::PersistentDataPath() / "gamedata.db"));
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    }
}

TEST_F(StartupRun, UnreachableNoticeAsksThreeTimesThenOffersOnlyToQuit) {
    FailRequests("/resources/maintenanceinfo_android.php");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return TextShown("エラー"); }));
    StepFrames(30);
    EXPECT_EQ(CountOf("/resources/maintenanceinfo_android.php"), 3);
    EXPECT_TRUE(TextShown("通信に失敗しました。\n電波の良い場所で、もう一度お試しください。"));
    TapText("終了する");
    Step();
    // The quit follows the tap with a short delay: not yet after one step, but within the limit of
    // 10.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 10));
    EXPECT_FALSE(fs::exists(engine::Paths::PersistentDataPath() / "gamedata.db"));
}

// Tests a second launch over existing data. The helper leaves the second Boot to the test, which
// can still arrange failing requests before it.
class MergeRun : public startuptest::StartupFixture {
protected:
    // An installed database one version behind the shipped one, as after an app update.
    void InstallOlderDatabase(const std::string& userId) {
        ServeNotice(false);
        Boot();
        ASSERT_TRUE(RunUntilScene("Second"));
        RestartKeepingData();
        ServeNotice(false);
        // Only the stored number changes, from n to n - 1; the database file stays as installed.
        // The mismatch alone makes the next launch merge.
        UserData::SetDatabaseVersion(UserData::DatabaseVersion() - 1);
        UserData::SetUserId(userId);
        UserData::Save();
    }
    std::string Label() { return UiHarness::ReadText(UiHarness::Get("Canvas/PercentText")); }
};

TEST_F(MergeRun, UnregisteredPlayerMergesAtOnceWithProgress) {
    InstallOlderDatabase("");
    Boot();
    std::vector<std::string> labels;
    ASSERT_TRUE(RunUntil([&] {
        // Leaves before the label is read once the scene has changed, because the label belongs to
        // the first scene.
        if (SceneManager::GetActiveSceneName() != "First") return true;
        const std::string label = Label();
        // Only changes are noted: frames drawing 1/36, 1/36, 2/36 give two entries, and a blank
        // label gives none.
        if (!label.empty() && (labels.empty() || labels.back() != label)) labels.push_back(label);
        return false;
    }));
    ASSERT_FALSE(labels.empty());
    // The first table is merged in the frame the merge starts, so "0/36" is never drawn.
    EXPECT_EQ(labels.front(), "1/36");
    EXPECT_EQ(labels.back(), "36/36");
    EXPECT_EQ(labels.size(), 36u);
    EXPECT_TRUE(fs::exists(engine::Paths::PersistentDataPath() / "backup.db"));
}

// The upload fails twice and is repeated by hand each time; the merge may start only after the
// third one succeeds.
TEST_F(MergeRun, RegisteredPlayersBackupGoesUpBeforeTheMerge) {
    constexpr const char* UPLOAD = "/userdata/postgamedata.php";
    const DevServer::Reply reply = Server().Request("POST", "/userdata/postnewuser.php",
                                                    "pass=" + Server().RegistrationPass() + "&name=rina",
                                                    "application/x-www-form-urlencoded");
    const std::string uid = reply.body.substr(0, reply.body.find('\n'));
    InstallOlderDatabase(uid);
    FailRequests(UPLOAD, 2);
    Boot();
    for (int failure = 1; failure <= 2; ++failure) {
        SCOPED_TRACE(failure);
        ASSERT_TRUE(RunUntil([&] { return TextShown("再試行"); }));
        StepFrames(30);
        // The counter still stands at zero tables: nothing is merged while the upload is
        // outstanding.
        EXPECT_EQ(Label(), "0/36");
        EXPECT_EQ(CountOf(UPLOAD), failure);
        TapText("再試行");
    }
    ASSERT_TRUE(RunUntilScene("Second"));
    EXPECT_EQ(CountOf(UPLOAD), 3);
    const std::string user = Server().Admin("user", nlohmann::json{{"uid", uid}}.dump());
    EXPECT_TRUE(nlohmann::json::parse(user).value("exists", false));
}

// Starts each test in the opening with an empty sound record, so that sounds counted later are the
// opening's own.
class OpeningRun : public startuptest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ServeNotice(false);
        Boot();
        ASSERT_TRUE(RunUntilScene("Opening"));
        ClearPlayedSounds();
    }
    int Shown() {
        int shown = 0;
        for (int i = 1; i <= 6; ++i)
            if (UiHarness::Get("Canvas/Pictures/Picture" + std::to_string(i)).IsActiveSelf()) ++shown;
        return shown;
    }
    int TitleLoads() {
        return static_cast<int>(std::count(ScenesSeen().begin(), ScenesSeen().end(), "Title"));
    }
};

// The pictures come at 0.5, 1.5, 2.5, 3.5, 4.5 and 6.5 s, the fade at 8.5 s.
TEST_F(OpeningRun, PicturesFollowTheTimeline) {
    struct Point {
        float seconds;
        int shown;
    };
    float elapsed = 1.0f / 60.0f; // the opening's first frame has run
    // The points lie 0.05 s, three frames, before or after a picture is due: at 0.45 s nothing
    // shows, at 0.55 s the first does. They must ascend, since the loop below only steps forward
    // from the last one.
    for (const Point& p : {Point{0.45f, 0}, Point{0.55f, 1}, Point{1.55f, 2}, Point{4.45f, 4},
                           Point{4.55f, 5}, Point{6.45f, 5}, Point{6.55f, 6}}) {
        while (elapsed < p.seconds) {
            StepOne();
            elapsed += 1.0f / 60.0f;
        }
        EXPECT_EQ(Shown(), p.shown) << p.seconds << " s";
    }
    EXPECT_EQ(PlayedSounds().size(), 6u);
    ASSERT_TRUE(RunUntilScene("Title", 300));
    EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(OpeningRun, TapSkipsTheRestAndLeavesOnce) {
    struct Case {
        int framesBeforeTap;
        int shownAtTap;
    };
    // Five frames are about 0.1 s, before the first picture. After 160 the clock stands near 2.7
    // s, past the pictures at 0.5, 1.5 and 2.5 s.
    for (const Case& c : {Case{5, 0}, Case{160, 3}}) {
        SCOPED_TRACE(c.framesBeforeTap);
        TearDown();
        SetUp();
        for (int i = 0; i < c.framesBeforeTap; ++i)
            StepOne();
        ASSERT_EQ(Shown(), c.shownAtTap);
        const size_t soundsAtTap = PlayedSounds().size();
        UiHarness::TapPath("Canvas/Panel");
        // The second tap comes before any frame runs and must not start a second departure.
        UiHarness::TapPath("Canvas/Panel");
        StepOne();
        ASSERT_TRUE(RunUntilScene("Title", 100));
        // 600 frames at 1/60 s are 10 s, longer than the whole 8.5 s timeline, so a beat or a fade
        // still pending would have shown itself.
        StepFrames(600);
        EXPECT_EQ(PlayedSounds().size(), soundsAtTap);
        EXPECT_EQ(TitleLoads(), 1);
    }
}

class TitleRun : public startuptest::StartupFixture {
protected:
    void ToTitle() {
        ServeNotice(false);
        Boot();
        ASSERT_TRUE(RunUntilScene("Opening"));
        UiHarness::TapPath("Canvas/Panel");
        ASSERT_TRUE(RunUntilScene("Title"));
    }
};

TEST_F(TitleRun, NamedPlayerWaitsForOneTap) {
    NameTheCharacterOnFinish();
    // A first run names the character; the second comes back to the title with a name.
    ToTitle();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    RestartKeepingData();
    ToTitle();
    ASSERT_TRUE(RunUntil([&] { return TextShown("画面をタップしてスタート"); }));
    EXPECT_TRUE(TextShown("データバージョン 2"));
    StepFrames(120);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
    // Cleared so that the exact comparison below holds only what the two taps play: one start
    // sound.
    ClearPlayedSounds();
    UiHarness::TapPath("Canvas/Background");
    UiHarness::TapPath("Canvas/Background");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"sound_start"}));
}

TEST_F(TitleRun, FirstStartGoesOnWithoutATap) {
    NameTheCharacterOnFinish();
    ToTitle();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(MyDatabase::Instance().GetGameTransactionTable()->GetData().name, "リナ");
}

TEST_F(StartupRun, AppFinishRemovesScreenshotsShowsNoticeAndQuitsAfterATenth) {
    engine::SceneManager::CreateEmptyScene("Empty");
    engine::GameObject& host = engine::GameObject::Create("Host");
    auto& component = host.AddComponent<BaseBehaviour>();
    const fs::path shots = engine::Paths::PersistentDataPath() / "tmp" / "tweet";
    fs::create_directories(shots);
    // The temporary stream is destroyed at the semicolon, so the file is written and closed before
    // the folder is removed.
    std::ofstream(shots / "ss_1.png") << "png";
    // Without Boot the texts have to be loaded by hand, in the language the expected notice is
    // written in.
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    AppFinishDialogManager::AppFinish(component, host);
    EXPECT_FALSE(fs::exists(shots));
    StepFrames(2);
    EXPECT_TRUE(TextShown("しばらくお待ちください…"));
    // 0.05 s stays under the tenth; another 0.06 s makes 0.11 s and passes it.
    Step(0.05f);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Step(0.06f);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

} // namespace
