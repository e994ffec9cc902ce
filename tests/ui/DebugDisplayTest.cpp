/*
 * Exercises the persistent overlay: how a posted maintenance notice decides restricted mode and is
 * kept for one pickup, how the maintenance dialog's buttons end in a quit request, and how logged
 * errors reach the debug text. The overlay is loaded from the shipped scene data, while page
 * launches and quit requests are only recorded. Much of the state is static and outlives a scene,
 * so the singletons are reset around each test, and Restart gives a new overlay within one.
 */
#include "ui/DebugDisplay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "foundation/AudioManager.h"
#include "foundation/BlinkManager.h"
#include "foundation/FadeManager.h"
#include "foundation/IAppFinishDialogManager.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "tests/support/ShippedScene.h"
#include "tests/ui/UiFixture.h"

namespace {

// Records each quit request instead of ending the process. The pointers are kept for comparison
// only and are not owned.
class RecordingAppFinish : public IAppFinishDialogManager {
public:
    void AppFinish(BaseBehaviour& component, engine::GameObject& parent) override {
        calls.push_back({&component, &parent});
    }
    std::vector<std::pair<BaseBehaviour*, engine::GameObject*>> calls;
};

// The shipped first scene's persistent objects (the overlay among them), without its controller.
class DebugDisplayTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ResetSingletons();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        // Returns true as a successful launch would, and keeps the arguments so that tests can see
        // what would have been opened.
        engine::Application::SetLauncher([this](const std::vector<std::string>& argv) {
            mLaunches.push_back(argv);
            return true;
        });
        IAppFinishDialogManager::SetInstance(&mFinish);
        // Loaded last, so the language, the launcher and the quit recorder are in place before any
        // scene object starts.
        LoadFirstScene();
    }
    void TearDown() override {
        // mFinish is destroyed with the fixture, so the static pointer to it has to be cleared
        // first.
        IAppFinishDialogManager::SetInstance(nullptr);
        // One test turns this static flag on; without the restore, later tests would start with
        // the debug overlay active.
        DebugDisplay::sDebugOverlay = Define::DEBUG;
        UiFixture::TearDown();
        engine::Application::Reset();
        ResetSingletons();
    }
    // Covers the same four services that LoadFirstScene creates. A leftover registration could
    // make a newly loaded object give way to one that no longer exists.
    static void ResetSingletons() {
        SceneSingleton<DebugDisplay>::Reset();
        SceneSingleton<AudioManager>::Reset();
        SceneSingleton<FadeManager>::Reset();
        SceneSingleton<BlinkManager>::Reset();
    }
    void LoadFirstScene() {
        testsupport::WriteShippedObjects(
            Env(), "First", {"AudioManager", "FadeManager", "BlinkManager", "DebugDisplay"}, "FirstServices");
        engine::SceneManager::LoadScene("FirstServices");
        Step();
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_NE(DebugDisplay::Instance(), nullptr);
    }
    // A fresh process as far as the overlay goes: a new first scene with a new overlay.
    void Restart() {
        // The overlay survives scene loads, so its roots are destroyed by hand and a frame is
        // stepped before the registrations are reset.
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            engine::Destroy(*root);
        Step();
        ResetSingletons();
        LoadFirstScene();
    }
    static MaintenanceInfo Notice(std::optional<std::vector<int>> v) {
        MaintenanceInfo info;
        info.d = "2026-12-27 12:00:00";
        info.v = std::move(v);
        return info;
    }
    engine::GameObject& Panel() { return *DebugDisplay::Instance()->GetPanel(); }

    RecordingAppFinish mFinish;
    std::vector<std::vector<std::string>> mLaunches;
};

TEST_F(DebugDisplayTest, RestrictedModeFollowsTheLanguageAndTheListedVersions) {
    struct Case {
        const char* language;
        std::optional<std::vector<int>> v;
        bool exclusion;
    };
    // In Japanese the outcome turns on 6 being in the list: {5, 6} restricts, while {5}, an empty
    // list and no list do not. The other languages restrict in each row, even with no list.
    const std::vector<Case> cases = {
        {"Japanese", std::vector<int>{5, 6}, true},
        {"Japanese", std::vector<int>{5}, false},
        {"Japanese", std::nullopt, false},
        {"Japanese", std::vector<int>{}, false},
        {"English", std::nullopt, true},
        {"English", std::vector<int>{5}, true},
        {"Unknown", std::vector<int>{6}, true},
    };
    for (const Case& c : cases) {
        // 99 marks an absent list in the trace, which an empty one would show as 0.
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.v ? c.v->size() : 99));
        // Needed for each case because restricted mode does not go back off: after the first row,
        // the expected false of the second could not be met.
        Restart();
        engine::Application::SetSystemLanguageOverride(c.language);
        EXPECT_FALSE(DebugDisplay::IsExclusion()) << "false until decided";
        DebugDisplay::PostMaintenanceInfo(Notice(c.v));
        EXPECT_EQ(DebugDisplay::IsExclusion(), c.exclusion);
    }
}

TEST_F(DebugDisplayTest, RestrictedModeIsNeverTurnedBackOff) {
    engine::Application::SetSystemLanguageOverride("Japanese");
    DebugDisplay::PostMaintenanceInfo(Notice(std::vector<int>{6}));
    // On its own this notice would leave restricted mode off in Japanese, so a true result can
    // only come from the one before it.
    DebugDisplay::PostMaintenanceInfo(Notice(std::vector<int>{5}));
    EXPECT_TRUE(DebugDisplay::IsExclusion());
}

TEST_F(DebugDisplayTest, TheNoticeIsHandedOutOnce) {
    EXPECT_FALSE(DebugDisplay::GetMaintenanceInfo().has_value());
    DebugDisplay::PostMaintenanceInfo(Notice(std::vector<int>{5}));
    // Reading takes the notice away, so a second read finds nothing until another is posted.
    auto first = DebugDisplay::GetMaintenanceInfo();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->d, "2026-12-27 12:00:00");
    EXPECT_FALSE(DebugDisplay::GetMaintenanceInfo().has_value());
}

TEST_F(DebugDisplayTest, TheOverlayOutlivesSceneLoadsAndCopiesGiveWay) {
    DebugDisplay* first = DebugDisplay::Instance();
    DebugDisplay::PostMaintenanceInfo(Notice(std::nullopt));
    // The load brings a second overlay along; that copy has to go, and the first one has to stay
    // registered.
    engine::SceneManager::LoadScene("FirstServices"); // a later scene bringing the same objects along
    StepFrames(2);
    EXPECT_EQ(DebugDisplay::Instance(), first);
    int overlays = 0;
    // Counts the real objects as well, since the registered pointer alone would not reveal a copy
    // still alive beside it.
    for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
        overlays += root->GetComponent<DebugDisplay>() != nullptr ? 1 : 0;
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(DebugDisplay::GetMaintenanceInfo().has_value()) << "the kept notice survives too";
}

TEST_F(DebugDisplayTest, WithoutADetailsPageOneButtonQuits) {
    MaintenanceInfo info;
    info.f = true;
    info.t = "メンテナンス中";
    info.m = "ただいまメンテナンス中です。\n終了予定は15時です。";
    DebugDisplay::ShowMaintenanceDialog(info);
    // Gives the dialog time to open before it is photographed and tapped.
    StepFrames(40);
    Screenshot("maintenance_dialog_single");
    const std::string finish = TextManager::Get(TextManager::KEY::LABEL_FINISH);
    ASSERT_NE(engine::UiHarness::FindByText(finish), nullptr);
    EXPECT_EQ(engine::UiHarness::FindByText(TextManager::Get(TextManager::KEY::LABEL_SHOW_DETAIL)), nullptr);
    EXPECT_NE(engine::UiHarness::FindByText("メンテナンス中"), nullptr);
    engine::UiHarness::TapText(finish);
    StepFrames(2);
    ASSERT_EQ(mFinish.calls.size(), 1u);
    // The request names the overlay as the component and its panel as the parent.
    EXPECT_EQ(mFinish.calls[0].first, DebugDisplay::Instance());
    EXPECT_EQ(mFinish.calls[0].second, &Panel());
    EXPECT_TRUE(mLaunches.empty());
    EXPECT_EQ(engine::UiHarness::FindByText("メンテナンス中"), nullptr)
        << "the dialog closed before quitting";
}

// Both buttons ask to quit exactly once; the details button also launches the page.
TEST_F(DebugDisplayTest, WithADetailsPageBothButtonsEndInQuitting) {
    struct Case {
        TextManager::KEY button;
        bool opensPage;
    };
    for (const Case& c : std::vector<Case>{{TextManager::KEY::LABEL_SHOW_DETAIL, true},
                                           {TextManager::KEY::LABEL_FINISH, false}}) {
        SCOPED_TRACE(TextManager::Get(c.button));
        // The recorders live as long as the test, so the first case's entries would spoil the
        // counts of the second.
        mFinish.calls.clear();
        mLaunches.clear();
        MaintenanceInfo info;
        info.t = "メンテナンスのお知らせ";
        info.m = "詳しくはお知らせページをご覧ください。";
        info.u = "https://game.example/news?id=12&lang=ja";
        DebugDisplay::ShowMaintenanceDialog(info);
        StepFrames(40);
        if (c.opensPage) Screenshot("maintenance_dialog_details");
        EXPECT_NE(engine::UiHarness::FindByText(TextManager::Get(TextManager::KEY::LABEL_SHOW_DETAIL)),
                  nullptr);
        EXPECT_NE(engine::UiHarness::FindByText(TextManager::Get(TextManager::KEY::LABEL_FINISH)), nullptr);
        engine::UiHarness::TapText(TextManager::Get(c.button));
        StepFrames(2);
        ASSERT_EQ(mFinish.calls.size(), 1u);
        EXPECT_EQ(mFinish.calls[0].second, &Panel());
        if (c.opensPage) {
            ASSERT_EQ(mLaunches.size(), 1u);
            // The last argument has to equal the whole address, including its '?' and '&', so it
            // must arrive unsplit and unescaped.
            EXPECT_EQ(mLaunches[0].back(), info.u);
        } else {
            EXPECT_TRUE(mLaunches.empty());
        }
    }
}

TEST_F(DebugDisplayTest, ADetailsAddressThatIsNotAWebPageIsNotOpenedButStillQuits) {
    MaintenanceInfo info;
    info.t = "お知らせ";
    // A file address instead of a web one. The button is still offered and still quits; only the
    // launch is left out.
    info.u = "file:///etc/passwd";
    DebugDisplay::ShowMaintenanceDialog(info);
    StepFrames(40);
    engine::UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_SHOW_DETAIL));
    StepFrames(2);
    EXPECT_TRUE(mLaunches.empty());
    EXPECT_EQ(mFinish.calls.size(), 1u);
}

TEST_F(DebugDisplayTest, DebugTextCollectsErrorsOnlyInDebugBuilds) {
    // Looked up anew on each use, because Restart replaces the overlay and an earlier pointer
    // would be stale.
    auto mark = [] { return engine::UiHarness::Find("DebugDisplay/DebugMark"); };
    engine::Debug::LogError("not collected in a release build");
    ASSERT_NE(mark(), nullptr);
    EXPECT_FALSE(mark()->IsActiveSelf());
    EXPECT_EQ(mark()->GetComponent<engine::Text>()->GetText(), "DEBUG");

    // Set before the restart, so that the new overlay already finds it on when it starts.
    DebugDisplay::sDebugOverlay = true;
    Restart();
    engine::Debug::Log("an ordinary line");
    engine::Debug::LogError("broken pipe");
    engine::Debug::LogExceptionText("bad state", "Battle.Update");
    ASSERT_NE(mark(), nullptr);
    EXPECT_TRUE(mark()->IsActiveSelf());
    // The ordinary line is missing, and each error follows as a new line, its message, another new
    // line and its trace. "broken pipe" has no trace, which leaves the blank line.
    EXPECT_EQ(mark()->GetComponent<engine::Text>()->GetText(),
              "DEBUG\nbroken pipe\n\nbad state\nBattle.Update");
    for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
        engine::Destroy(*root);
    Step();
    engine::Debug::LogError("after the overlay is gone"); // unsubscribed: nothing to write to
    // LogExceptionText counts as an exception while the LogError calls do not, so a failing write
    // to the destroyed overlay would show here as a second one.
    EXPECT_EQ(ExceptionCount(), 1) << "only the one logged above";
}

} // namespace
