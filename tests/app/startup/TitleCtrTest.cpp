/*
 * Checks what the title scene settles with the server before it lets the player start: the setting
 * menu's version, a pending takeover and compensation. Where a case needs a player with a save,
 * the test registers an id, calls Relaunch for a first launch that leaves known values, and posts
 * the server's side of the case; ToTitle then starts the launch under test. The start text marks
 * the end of this work, so tests wait for it before they read stock or level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/startup/FirstStartChain.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiHarness.h"
#include "foundation/BaseBehaviour.h"
#include "model/clock/DungeonRewardManager.h"
#include "model/growth/LevelManager.h"
#include "tests/app/startup/StartupFixture.h"

namespace {

using engine::SceneManager;
using engine::UiHarness;

constexpr const char* VERSION_PATH = "/resources/version_android.json";
constexpr const char* SETTING_MENU_PATH = "/resources/settingmenu_android.json";
constexpr const char* TAKEOVER_PATH = "/userdata/postdatatakeoverid.php";
constexpr const char* START_TEXT = "画面をタップしてスタート";
constexpr int GOLD_COIN = 202;

class TitleServerRun : public startuptest::StartupFixture {
protected:
    // A player who has been through the first start (named, tutorial finished when asked) and now
    // launches again, registered as `userId` (empty: never registered).
    // The first start also leaves 10 gold coins, and notes the character as it was then.
    void Relaunch(const std::string& userId, bool tutorialDone, bool isDataTakeover = false) {
        FirstStartChain::SetStarter([this, tutorialDone](BaseBehaviour&, engine::GameObject&,
                                                         FirstStartDialogEventListener& listener) {
            GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
            table.GetData().name = "リナ";
            if (tutorialDone) table.GetData().tutorialFinishDate = "2026-12-20 10:00:00";
            table.Update();
            // A copy, so later changes to the table leave these starting values alone.
            mFirst = table.GetData();
            // Grants the difference, so the stock ends at 10 whatever the new game holds: with 4
            // in stock it adds 6.
            DungeonRewardManager::GetItem(DungeonRewardManager::KIND_EXPANDABLE_ITEM, GOLD_COIN,
                                          10 - static_cast<int>(Stock(GOLD_COIN)), 0);
            listener.OnFinish();
        });
        Boot();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        RestartKeepingData();
        // Set only after the first launch, which therefore runs without them; saving makes the
        // next launch find them.
        UserData::SetUserId(userId);
        UserData::SetIsDataTakeover(isDataTakeover);
        UserData::Save();
    }
    // From the first scene to the title, skipping the opening.
    void ToTitle() {
        Boot();
        ASSERT_TRUE(RunUntilScene("Opening"));
        UiHarness::TapPath("Canvas/Panel");
        ASSERT_TRUE(RunUntilScene("Title"));
    }
    bool WaitForText(const std::string& text) {
        return RunUntil([&] { return TextShown(text); });
    }
    std::string Register() {
        const DevServer::Reply reply = Server().Request("POST", "/userdata/postnewuser.php",
                                                        "pass=" + Server().RegistrationPass() + "&name=rina",
                                                        "application/x-www-form-urlencoded");
        // The id is the first line; without a newline find gives npos and substr keeps the whole
        // body.
        return reply.body.substr(0, reply.body.find('\n'));
    }
    // Posts the flag directly, as a device would: 1 opens the takeover and 2 ends it.
    std::string PostTakeoverFlag(const std::string& uid, int flg) {
        return Server()
            .Request("POST", TAKEOVER_PATH, "uid=" + uid + "&flg=" + std::to_string(flg) + "&dataVersion=2",
                     "application/x-www-form-urlencoded")
            .body;
    }
    GameTransactionData mFirst;
    static GameTransactionData& Game() { return MyDatabase::Require<GameTransactionTable>().GetData(); }
    static int64_t Stock(int itemId) {
        return MyDatabase::Require<ExpandableItemTransactionTable>().GetRecord(itemId)->GetNum();
    }
};

TEST_F(TitleServerRun, SettingMenuIsFetchedOnlyWhenItsVersionChanged) {
    struct Case {
        int storedVersion;
        int menuRequests;
    };
    // The development server's resources carry setting-menu version 1.
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.storedVersion);
        TearDown();
        SetUp();
        UserData::SetSettingMenuVersion(c.storedVersion);
        UserData::Save();
        ToTitle();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        EXPECT_EQ(CountOf(VERSION_PATH), 1);
        EXPECT_EQ(CountOf(SETTING_MENU_PATH), c.menuRequests);
        EXPECT_EQ(UserData::SettingMenuVersion(), 1);
        // Fails only when the menu was requested but nothing was stored; with no request an empty
        // menu is allowed.
        EXPECT_FALSE(UserData::SettingMenuJson().empty() && c.menuRequests == 1);
    }
}

TEST_F(TitleServerRun, FailedResourcesOfferARetryFromTheVersionRecord) {
    struct Case {
        const char* failing;
        int versionGetsBeforeRetry;
    };
    // A failing version record is tried three times before the dialog. When the menu fails, the
    // version was already read once and only the menu request is repeated.
    for (const Case& c : {Case{VERSION_PATH, 3}, Case{SETTING_MENU_PATH, 1}}) {
        SCOPED_TRACE(c.failing);
        TearDown();
        SetUp();
        // Three failures are used up by the first round, so the retry gets through.
        FailRequests(c.failing, 3);
        ToTitle();
        ASSERT_TRUE(WaitForText("再試行"));
        EXPECT_TRUE(TextShown("エラー"));
        EXPECT_EQ(CountOf(VERSION_PATH), c.versionGetsBeforeRetry);
        TapText("再試行");
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        // The retry starts over at the version record, so the counts become 4 and 2.
        EXPECT_EQ(CountOf(VERSION_PATH), c.versionGetsBeforeRetry + 1);
    }
}

TEST_F(TitleServerRun, PendingTakeoverIsEndedOrQuitsBeforeAnythingElse) {
    struct Case {
        std::string name;
        bool endedElsewhere;
        bool failing;
        std::string shownAfterInterrupt;
    };
    // Interrupting either ends the takeover and play goes on, finds it already ended by another
    // device and quits, or fails and offers a retry.
    for (const Case& c :
         {Case{"ok", false, false, START_TEXT},
          Case{"al", true, false, "このデータはすでに別の端末へ引き継がれています。\nゲームを終了します。"},
          Case{"error", false, true, "再試行"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string uid = Register();
        ASSERT_EQ(uid.size(), 13u);
        Relaunch(uid, true, true);
        ASSERT_EQ(PostTakeoverFlag(uid, 1), "ok");
        if (c.endedElsewhere) {
            ASSERT_EQ(PostTakeoverFlag(uid, 2), "ok");
        }
        // Set after the test's own posts to the same path, so the one failure hits the app's
        // request.
        if (c.failing) FailRequests(TAKEOVER_PATH, 1);
        Server().Admin("compensation",
                       nlohmann::json{{"uid", uid}, {"kind", {4}}, {"id", {GOLD_COIN}}, {"num", {5}}}.dump());
        ToTitle();
        ASSERT_TRUE(WaitForText("データ引き継ぎ"));
        StepFrames(60);
        // Nothing goes on under the question: no compensation was asked for yet.
        EXPECT_EQ(CountOf("/userdata/getcompensation.php"), 0);
        EXPECT_FALSE(TextShown(START_TEXT));
        TapText("中断する");
        ASSERT_TRUE(WaitForText(c.shownAfterInterrupt));
        // The local flag is cleared only when the server answered ok; in the other two cases it
        // stays set.
        EXPECT_EQ(UserData::IsDataTakeover(), c.name != "ok");
        if (c.name == "al") {
            TapText("OK");
            EXPECT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 30));
        }
        if (c.name == "error") {
            // The single failure is spent, so the same request now succeeds and clears the flag.
            TapText("再試行");
            ASSERT_TRUE(WaitForText(START_TEXT));
            EXPECT_FALSE(UserData::IsDataTakeover());
        }
    }
}

TEST_F(TitleServerRun, CompensationIsAskedOnlyOfARegisteredPlayerPastTheTutorial) {
    struct Case {
        bool registered;
        bool tutorialDone;
        bool asked;
    };
    // Either condition missing is enough to stop the request: the second player has not finished
    // the tutorial, the third has no id.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.registered) + std::to_string(c.tutorialDone));
        TearDown();
        SetUp();
        const std::string uid = c.registered ? Register() : "";
        Relaunch(uid, c.tutorialDone);
        ToTitle();
        ASSERT_TRUE(WaitForText(START_TEXT));
        EXPECT_EQ(CountOf("/userdata/data/" + uid + "/compensationdata") > 0, c.asked);
    }
}

TEST_F(TitleServerRun, CompensationGrantsTakesBackAndSkipsWhatItMust) {
    struct Case {
        std::string name;
        nlohmann::json entry; // kind, id, num, or a raw text
        int64_t coinChange;   // from 10 coins
    };
    // From 10 coins, taking 30 stops at 0, a change of -10 and not -30. The entry that takes back
    // a member does not hold up the coin after it. Lists of unequal length grant nothing, not even
    // the pair that is complete.
    const std::vector<Case> cases = {
        {"grant", {{"kind", {4}}, {"id", {GOLD_COIN}}, {"num", {5}}}, 5},
        {"zero", {{"kind", {4}}, {"id", {GOLD_COIN}}, {"num", {0}}}, 0},
        {"take back", {{"kind", {4}}, {"id", {GOLD_COIN}}, {"num", {-3}}}, -3},
        {"take back below zero", {{"kind", {4}}, {"id", {GOLD_COIN}}, {"num", {-30}}}, -10},
        {"member taken back", {{"kind", {3, 4}}, {"id", {1503, GOLD_COIN}}, {"num", {-1, 1}}}, 1},
        {"malformed", {{"raw", "{\"kind\":[4],\"id\":[202]"}}, 0},
        {"unequal lists", {{"kind", {4, 4}}, {"id", {GOLD_COIN}}, {"num", {5}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const std::string uid = Register();
        Relaunch(uid, true);
        nlohmann::json body = c.entry;
        body["uid"] = uid;
        Server().Admin("compensation", body.dump());
        ToTitle();
        ASSERT_TRUE(WaitForText(START_TEXT));
        EXPECT_EQ(Stock(GOLD_COIN), 10 + c.coinChange);
    }
}

TEST_F(TitleServerRun, ExperienceForTwoLevelsRaisesTheLevelByTwo) {
    const std::string uid = Register();
    Relaunch(uid, true);
    const GameTransactionData start = mFirst;
    // What two levels cost, less what is already held. If they cost 10 and 20 and 4 are held, 26
    // are granted; 4 + 26 pays for both exactly and leaves 0.
    const int64_t twoLevels = LevelManager::GetNextLevelExp(start.level) +
                              LevelManager::GetNextLevelExp(start.level + 1) - start.exp;
    Server().Admin("compensation",
                   nlohmann::json{{"uid", uid}, {"kind", {5}}, {"id", {0}}, {"num", {twoLevels}}}.dump());
    ToTitle();
    ASSERT_TRUE(WaitForText(START_TEXT));
    EXPECT_EQ(Game().level, start.level + 2);
    // Three points for each of the two levels.
    EXPECT_EQ(Game().levelUpPoint, start.levelUpPoint + 6);
    EXPECT_EQ(Game().exp, 0);
    // The highest level rises only when the new level passes it.
    EXPECT_EQ(Game().maxLevel, std::max(start.maxLevel, start.level + 2));
}

} // namespace
