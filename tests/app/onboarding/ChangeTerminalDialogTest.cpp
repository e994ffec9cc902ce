/*
 * Plays the game from its first scene as two machines: an old device that opens a takeover and
 * uploads its save, and a new one on which the old user id is typed. OldDeviceOpensTakeover goes
 * through the first start up to the main menu and returns the id; NewDeviceAsksForTheId then
 * rebuilds the fixture and stops at the id input. From there the tests check that a good id
 * installs the old save and quits, that a refused one changes nothing, and that going back sends
 * no request.
 */
#include "app/onboarding/ChangeTerminalDialogBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/ads/SelfAdManager.h"
#include "app/onboarding/OnboardingInstall.h"
#include "app/settings/SettingDialogBuilder.h"
#include "app/takeover/SaveDataInstaller.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/sqlite/SqliteDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "tests/app/AppScreenshot.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/ui/InputField.h"
#include "foundation/Format.h"
#include "tests/app/startup/StartupFixture.h"
#include "ui/InputTextDialogController.h"

namespace {

using Key = TextManager::KEY;
namespace fs = std::filesystem;

class Host : public BaseBehaviour {};

// Both outcomes go into one list, so comparing it with a single entry also rules out a second
// callback.
class StartRecorder : public BaseBehaviour, public DataTakeoverStartEventListener {
public:
    void OnDataTakeoverStart() override { heard.push_back("start ok"); }
    void OnDataTakeoverStartError() override { heard.push_back("start error"); }
    std::vector<std::string> heard;
};

// The whole game from its first scene, with the first-start chain the game installs.
class OnboardingRun : public startuptest::StartupFixture {
protected:
    // Runs again in the middle of a test, after TearDown, to set up another machine.
    void SetUp() override {
        StartupFixture::SetUp();
        InstallOnboarding();
    }
    void TearDown() override {
        SettingDialogBuilder::SetSpecialItemsShower(nullptr);
        StartupFixture::TearDown();
    }

    // The text is looked up once the first scene has loaded the texts.
    bool See(const std::function<std::string()>& text) {
        if (!RunUntil([&] { return TextShown(text()); })) {
            // The failure lists the scenes passed and the texts on the screen, which shows where
            // the flow got stuck.
            std::string seen;
            for (const std::string& scene : ScenesSeen())
                seen += scene + " ";
            for (const std::string& shown : engine::UiHarness::VisibleTexts())
                seen += "[" + shown + "]";
            ADD_FAILURE() << "never shown: " << text() << "; scenes and texts: " << seen;
            return false;
        }
        // Past the backdrop's fade.
        for (int i = 0; i < 35; ++i)
            StepOne();
        return true;
    }
    bool See(const std::string& text) {
        return See([text] { return text; });
    }
    bool See(Key key) {
        return See([key] { return TextManager::Get(key); });
    }
    void Press(const std::string& text) {
        TapText(text);
        StepOne();
    }
    void Press(Key key) { Press(TextManager::Get(key)); }
    // Writes into the last input dialog that is not finished, going through the roots and their
    // children in order. Finished dialogs are skipped because they can still be found in the tree.
    // A failed assertion leaves this method only, and the caller carries on with its next step.
    void Type(const std::string& text) {
        InputTextDialogController* top = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            for (auto* dialog : root->GetComponentsInChildren<InputTextDialogController>())
                if (!dialog->IsFinish()) top = dialog;
        ASSERT_NE(top, nullptr);
        top->GetInputField()->SetText(text);
        StepOne();
    }
    // What the typed form of an id is: the id without its hyphens.
    static std::string Typed(std::string id) {
        // ABCD-EFGH-IJK, for example, is typed as ABCDEFGHIJK.
        std::erase(id, '-');
        return id;
    }
    // The game-state row of a database file, read past every cache.
    static GameTransactionData GameRowOf(const fs::path& file) {
        SqliteDatabase db(file);
        GameTransactionTable table(db);
        return table.SelectFromPrimaryKey(GameTransactionTable::GAME_ROW_ID).value();
    }
    // The old device's player: registered, named and handed to the main menu, with its takeover
    // opened and the save uploaded. Returns the user id.
    std::string OldDeviceOpensTakeover(const std::string& name) {
        // The steps use EXPECT because googletest's ASSERT macros return without a value and do
        // not compile in a method that returns a string. After a missed step the run therefore
        // goes on, and later failures may only follow from the first.
        Boot();
        EXPECT_TRUE(See(Key::LABEL_FIRST_SELECT));
        Press(Key::LABEL_FIRST_START);
        EXPECT_TRUE(See(Key::LABEL_USER_TERMS));
        Press(Key::LABEL_AGREE);
        EXPECT_TRUE(See("連携特典のご案内"));
        Press(Key::LABEL_NO);
        EXPECT_TRUE(See(Key::LABEL_INPUT_CHARA_NAME));
        Type(name);
        Press(Key::LABEL_OK);
        EXPECT_TRUE(See("「" + name + "」でよろしいですか？"));
        Press(Key::LABEL_OK);
        EXPECT_TRUE(RunUntilScene("MainMenu"));
        // Read once the main menu is up, by which time the new player has been registered and has
        // an id.
        const std::string uid = UserData::UserId();
        auto& recorder = engine::GameObject::Create("recorder").AddComponent<StartRecorder>();
        DataTakeoverHelper::StartDataTakeover(&recorder, uid, recorder);
        // Either outcome ends the wait, so an error is reported by the comparison below and not by
        // a timeout.
        EXPECT_TRUE(RunUntil([&] { return !recorder.heard.empty(); }));
        EXPECT_EQ(recorder.heard, std::vector<std::string>{"start ok"});
        return uid;
    }
    // A second machine: new data folders, booted to the first-start choice and on to the id input.
    void NewDeviceAsksForTheId() {
        // Only the local side starts anew. The server has to keep the old player's save across
        // this, since the new device downloads it from there.
        TearDown();
        SetUp();
        Boot();
        ASSERT_TRUE(See(Key::LABEL_FIRST_SELECT));
        Press(Key::LABEL_CHANGE_TERMINAL);
        ASSERT_TRUE(See(Key::DESC_PLEASE_INPUT_USER_ID));
    }
    std::string TakeoverError() const {
        // The message has a place for the data version, so the raw text from TextManager would not
        // match what is on the screen.
        return StringFormat(TextManager::Get(Key::DESC_ERROR_DATA_TAKEOVER), Define::DataVersion);
    }
};

TEST_F(OnboardingRun, AFreshPlayerIsNamedAndASecondMachineTakesTheSaveOver) {
    const std::string uid = OldDeviceOpensTakeover("リナ");
    EXPECT_EQ(ScenesSeen().back(), "MainMenu");
    EXPECT_TRUE(std::find(ScenesSeen().begin(), ScenesSeen().end(), "Loading") != ScenesSeen().end());
    EXPECT_EQ(MyDatabase::Require<GameTransactionTable>().GetData().name, "リナ");

    NewDeviceAsksForTheId();
    apptest::Screenshot("ChangeTerminalInput");
    // Shows that the takeover has not happened yet, which gives the equality check after it its
    // meaning.
    EXPECT_NE(UserData::UserId(), uid);
    Type(Typed(uid));
    Press(Key::LABEL_OK);
    ASSERT_TRUE(See(Key::DESC_FINISH_DATA_TAKEOVER));
    apptest::Screenshot("ChangeTerminalDone");
    // The old device's data is in place before the game quits.
    EXPECT_EQ(UserData::UserId(), uid);
    // The row is read from the file itself, so this proves that the old save was written and not
    // merely held in memory.
    EXPECT_EQ(GameRowOf(MyDatabase::GetDbFilePath()).name, "リナ");
    Press(Key::LABEL_OK);
    EXPECT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 200));
    EXPECT_EQ(CountOf("/userdata/postdatatakeoverid.php"), 1);
}

TEST_F(OnboardingRun, ARefusedIdOrDownloadInstallsNothingAndAsksAgain) {
    struct Case {
        std::string name;
        std::string typed; // "" for the old device's id
        nlohmann::json injection;
        std::string injectedPath;
        // Expected requests for DOWNLOAD: 0 where the length of the typed id is refused on the
        // device, 1 where the id passes and the answer is what fails.
        int downloads;
    };
    const std::string DOWNLOAD = "/userdata/getgamedata.php";
    // The bodies of 249 and 250 bytes and the 404 page of 600 bytes must all end in the same
    // message. In the last case the download itself is left alone and the answer to the posted
    // takeover id is replaced; a count of 1 is expected there too, so a finished download alone
    // must not install the save.
    const std::vector<Case> cases = {
        {"13 characters", "ABCD1234EFGH5", {}, "", 0},
        {"10 characters", "ABCD1234EF", {}, "", 0},
        {"249 bytes", "", {{"kind", "body"}, {"body", std::string(249, 'x')}}, DOWNLOAD, 1},
        {"250 bytes that are no save", "", {{"kind", "body"}, {"body", std::string(250, 'x')}}, DOWNLOAD, 1},
        {"a 404 page", "", {{"kind", "body"}, {"status", 404}, {"body", std::string(600, 'n')}}, DOWNLOAD, 1},
        {"the takeover ended elsewhere",
         "",
         {{"kind", "body"}, {"body", "al"}},
         "/userdata/postdatatakeoverid.php",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first TearDown closes the machine that googletest set up, and its own TearDown at
        // the end closes the last one. Each case thus gets an old and a new device of its own.
        TearDown();
        SetUp();
        const std::string uid = OldDeviceOpensTakeover("ミア");
        NewDeviceAsksForTheId();
        const std::string ownId = UserData::UserId();
        // The whole file is kept, so that any write to the database during the refused takeover
        // shows in the comparison below.
        const auto before = engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath());
        // Drops the requests made by the old device and by the start of the new one, so the
        // download count begins with the typed id. It comes before the injection, which is meant
        // for that step alone.
        Server().Admin("clear");
        if (!c.injectedPath.empty()) {
            nlohmann::json body = c.injection;
            body["path"] = c.injectedPath;
            Server().Admin("inject", body.dump());
        }
        Type(c.typed.empty() ? Typed(uid) : c.typed);
        Press(Key::LABEL_OK);
        ASSERT_TRUE(See(TakeoverError()));
        if (c.name == "249 bytes") apptest::Screenshot("ChangeTerminalError");
        EXPECT_EQ(CountOf(DOWNLOAD), c.downloads);
        EXPECT_EQ(UserData::UserId(), ownId);
        EXPECT_EQ(engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()), before);
        // Nothing may be left staged either, besides the live database being unchanged.
        EXPECT_FALSE(SaveDataInstaller::HasStaged());
        Press(Key::LABEL_OK);
        // Back to an empty input.
        ASSERT_TRUE(See(Key::DESC_PLEASE_INPUT_USER_ID));
        EXPECT_FALSE(engine::Application::IsQuitRequested());
    }
}

TEST_F(OnboardingRun, ReturnFromTheIdInputGoesBackToTheChoiceWithoutARequest) {
    Boot();
    ASSERT_TRUE(See(Key::LABEL_FIRST_SELECT));
    // The title fetches its banner in the background and the choice does not wait for it: on a
    // loaded machine its request would reach the log only after it was cleared.
    ASSERT_TRUE(RunUntil([] { return SelfAdManager::IsEnable(); }));
    Server().Admin("clear");
    Press(Key::LABEL_CHANGE_TERMINAL);
    ASSERT_TRUE(See(Key::DESC_PLEASE_INPUT_USER_ID));
    Press(Key::LABEL_RETURN);
    for (int i = 0; i < 5; ++i)
        StepOne();
    EXPECT_FALSE(TextShown(TextManager::Get(Key::DESC_PLEASE_INPUT_USER_ID)));
    EXPECT_TRUE(TextShown(TextManager::Get(Key::LABEL_FIRST_SELECT)));
    // Neither opening the id input nor leaving it may contact the server.
    EXPECT_EQ(nlohmann::json::parse(Server().Admin("requests")).size(), 0u);
    // The choice still answers.
    Press(Key::LABEL_FIRST_START);
    EXPECT_TRUE(See(Key::LABEL_USER_TERMS));
}

} // namespace
