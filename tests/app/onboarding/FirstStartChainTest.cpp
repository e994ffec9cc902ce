/*
 * Plays the first-start dialogs as a player would and checks what each path leaves behind: ids,
 * registration requests, coins, the stored name and the finish call. A path is a list of Moves,
 * put together with Named and Join and carried out by Run, which waits for texts, taps them and
 * types into the open input dialog. Server answers are prepared with Inject or the partner fixture
 * before the move that needs them. One DevServer serves the whole suite, so SetUp clears it, and
 * tests with several paths call TearDown and SetUp in between.
 */
#include "app/onboarding/FirstStartDialogBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/server/ServerApi.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "foundation/MaintenanceInfo.h"
#include "tests/app/onboarding/OnboardingFixture.h"
#include "tests/support/DevServer.h"
#include "ui/DebugDisplay.h"
#include "ui/InputTextDialogController.h"

namespace {

using engine::UiHarness;
using Key = TextManager::KEY;

class Host : public BaseBehaviour {};

// Receives the end of the chain. A count and not a flag, so that a second call would be noticed.
class TitleProbe : public engine::Component, public FirstStartDialogEventListener {
public:
    void OnFinish() override { ++finished; }
    int finished = 0;
};

// One thing the player sees or does, in order.
struct Move {
    // SEE waits until the text is up. NOT_SEE looks once at the current screen, so it says
    // something only after a move that has brought the screen to the point in question.
    enum Kind { SEE, NOT_SEE, TAP, TYPE } kind;
    std::string text;
};
// These helpers look the text up when the list is built, not when the move runs, so the texts must
// be loaded by then. The lists are therefore made inside the tests, after SetUp.
Move See(Key key) { return {Move::SEE, TextManager::Get(key)}; }
Move SeeText(std::string text) { return {Move::SEE, std::move(text)}; }
Move NotSee(Key key) { return {Move::NOT_SEE, TextManager::Get(key)}; }
Move Tap(Key key) { return {Move::TAP, TextManager::Get(key)}; }
Move TapText(std::string text) { return {Move::TAP, std::move(text)}; }
Move Type(std::string text) { return {Move::TYPE, std::move(text)}; }

// Typed without hyphens; the game is expected to keep it as VT12-VT34-VT5.
constexpr const char* PARTNER_ID = "VT12VT34VT5";
constexpr const char* ASK_TITLE = "連携特典のご案内";

class FirstStartChainTest : public onboardingtest::OnboardingFixture {
protected:
    // Starts the server once for the suite, and the check leaves one that is already there in
    // place.
    static void SetUpTestSuite() {
        if (!sServer) sServer = std::make_unique<DevServer>();
    }

    void SetUp() override {
        OnboardingFixture::SetUp();
        sServer->Admin("clear");
        // The address and the registration pass come from the running server, so these settings
        // can be made only after it has started.
        engine::Settings::SetForTest({{engine::Settings::SERVER_BASE_URL, sServer->BaseUrl()},
                                      {engine::Settings::SAVE_DATA_KEY, "abcdefghijklmnopqrstuvwxyz012345"},
                                      {engine::Settings::SAVE_DATA_IV, "abcdefghijklmnop"},
                                      {engine::Settings::REGISTRATION_PASS, sServer->RegistrationPass()}});
        // Takes the place of opening a page: the last argument, which is the address, is noted and
        // success is reported. The tests can then compare what would have been opened.
        engine::Application::SetLauncher([this](const std::vector<std::string>& argv) {
            mOpened.push_back(argv.back());
            return true;
        });
        mOpened.clear();
        mHost = &engine::GameObject::Create("Host").AddComponent<Host>();
        mTitle = &engine::GameObject::Create("Title").AddComponent<TitleProbe>();
        engine::GameObject::Create("DebugDisplay").AddComponent<DebugDisplay>();
    }
    void TearDown() override {
        // The settings are reset last, so they still hold while the game's objects are taken down.
        OnboardingFixture::TearDown();
        engine::Settings::Reset();
    }

    // Brings the game into the restricted state with an English system language and a default
    // MaintenanceInfo, and asserts that it took effect. It has to be called before Start, as the
    // state decides which dialog comes first.
    void Restricted() {
        engine::Application::SetSystemLanguageOverride(engine::Application::LANGUAGE_ENGLISH);
        DebugDisplay::PostMaintenanceInfo(MaintenanceInfo{});
        ASSERT_TRUE(DebugDisplay::IsExclusion());
    }

    // Frames until `done` holds: by frames where the rule is about frames, else for up to 20 s of
    // wall time, since the server's replies come when a loaded machine lets them.
    bool RunUntil(const std::function<bool()>& done, int frameLimit = -1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A negative limit means that the clock ends the loop, and i is then ignored. With a limit
        // of 200 the loop ends after 200 frames, however long they take.
        for (int i = 0; frameLimit < 0 ? std::chrono::steady_clock::now() < deadline : i < frameLimit; ++i) {
            if (done()) return true;
            // Gives the server time to answer between frames; otherwise the loop would only spin.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // Asked once more because the last frame may have been the one that fulfilled it.
        return done();
    }
    // Compares whole texts, so a label that is merely part of a longer text does not count.
    static bool Shows(const std::string& text) {
        for (const std::string& shown : UiHarness::VisibleTexts())
            if (shown == text) return true;
        return false;
    }
    // The last unfinished input dialog in the order of the roots and their children, or null when
    // none is open. Finished dialogs can still be found in the tree and must not receive the text.
    static InputTextDialogController* TopInput() {
        InputTextDialogController* top = nullptr;
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            for (auto* dialog : root->GetComponentsInChildren<InputTextDialogController>())
                if (!dialog->IsFinish()) top = dialog;
        return top;
    }

    // Stops at the first text that never shows or input that is missing, since the later moves
    // depend on it. The assertion leaves Run only, so the test still goes on to its own checks;
    // the trace names the move that failed.
    void Run(const std::vector<Move>& steps) {
        for (const Move& step : steps) {
            SCOPED_TRACE(step.text);
            switch (step.kind) {
            case Move::SEE:
                ASSERT_TRUE(RunUntil([&] { return Shows(step.text); })) << "never shown: " << step.text;
                // Past the backdrop's fade, so taps reach the new dialog.
                StepFrames(35);
                break;
            case Move::NOT_SEE:
                EXPECT_FALSE(Shows(step.text)) << "shown: " << step.text;
                break;
            case Move::TAP:
                // A tap does not wait for its text, which is why the lists put a SEE before the
                // first tap on a dialog.
                UiHarness::TapText(step.text);
                Step();
                break;
            case Move::TYPE: {
                InputTextDialogController* input = TopInput();
                ASSERT_NE(input, nullptr);
                input->GetInputField()->SetText(step.text);
                Step();
                break;
            }
            }
        }
    }

    int Requests(const std::string& path) const {
        int count = 0;
        for (const auto& request : nlohmann::json::parse(sServer->Admin("requests"))) {
            const std::string target = request.value("target", "");
            // Compares the path without its query. Where there is no question mark, find returns
            // npos and substr keeps the whole target.
            if (target.substr(0, target.find('?')) == path) ++count;
        }
        return count;
    }
    void Inject(const std::string& path, const nlohmann::json& injection) {
        // Works on a copy, so the caller's injection stays as it was and the path is added to the
        // body that is sent.
        nlohmann::json body = injection;
        body["path"] = path;
        sServer->Admin("inject", body.dump());
    }
    // Reads the preference file from disk, which shows what has been saved and not just set in
    // memory.
    static std::string SavedPreferences() {
        std::ifstream file(engine::Paths::PersistentDataPath() / engine::PreferenceStore::FILE_NAME);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void Start() {
        FirstStartDialogBuilder::Show(*mHost, Canvas(), *mTitle);
        Step();
    }
    // The name is typed and OK tapped on two dialogs in turn. Waiting for the question in between
    // makes sure that the second tap reaches the confirmation and not the input.
    std::vector<Move> Named(const std::string& name) {
        return {See(Key::LABEL_INPUT_CHARA_NAME), Type(name), Tap(Key::LABEL_OK),
                SeeText("「" + name + "」でよろしいですか？"), Tap(Key::LABEL_OK)};
    }
    // Puts the parts one after another into a single list, so that common stretches such as the
    // terms can be shared between cases.
    static std::vector<Move> Join(std::vector<std::vector<Move>> parts) {
        std::vector<Move> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Static, so it outlives the fixture object of a single test as well as the repeated TearDown
    // and SetUp within one.
    inline static std::unique_ptr<DevServer> sServer;
    Host* mHost = nullptr;
    TitleProbe* mTitle = nullptr;
    // Addresses passed to the launcher, in the order of the taps; emptied by SetUp.
    std::vector<std::string> mOpened;
};

TEST_F(FirstStartChainTest, EveryPathEndsNamedWithTheRightPreferences) {
    const std::vector<Move> choice = {See(Key::LABEL_FIRST_SELECT),
                                      TapText(TextManager::Get(Key::LABEL_FIRST_START))};
    const std::vector<Move> terms = {See(Key::LABEL_USER_TERMS), Tap(Key::LABEL_AGREE)};
    const std::vector<Move> no = {SeeText(ASK_TITLE), Tap(Key::LABEL_NO)};
    // The answer for a player with a partner id: it goes on to the id input, where a well-formed
    // id is entered.
    const std::vector<Move> yes = {SeeText(ASK_TITLE), Tap(Key::LABEL_YES), See(Key::LABEL_CHECK_USER_ID),
                                   Type(PARTNER_ID), Tap(Key::LABEL_OK)};
    const std::vector<Move> bonus = {See(Key::LABEL_GET_SPECIAL_ITEMS), Tap(Key::LABEL_OK)};
    struct Case {
        std::string name;
        // Restricted players start at the terms and are not asked for a partner id.
        bool restricted;
        std::string partnerFlags; // the partner fixture's flags, "" for none
        // Path and injected answer. The terms are refused three times before the error dialog
        // shows, and the one retry then gets the proper answer.
        std::vector<std::pair<std::string, nlohmann::json>> failures;
        // In the case of a registration refused with an id, the retry returns to the id input and
        // OK is tapped without typing, so the field must still hold the id entered before.
        std::vector<Move> steps;
        std::string vtId;
        // Requests sent, refused ones included: a refusal followed by a retry makes 2. The id of
        // 12 characters is turned down without a request, so that case stays at 1.
        int registrations;
        int64_t coins;
    };
    const std::string TERMS = "/resources/userterms_android.json";
    const std::string NEW_USER = "/userdata/postnewuser.php";
    const std::vector<Case> cases = {
        {"new start without an id", false, "", {}, Join({choice, terms, no, Named("リナ")}), "", 1, 0},
        {"new start with an id",
         false,
         "1.0.0.0",
         {},
         Join({choice, terms, yes, bonus, Named("ミア")}),
         "VT12-VT34-VT5",
         1,
         10},
        {"restricted: no choice, no question",
         true,
         "",
         {},
         Join({{NotSee(Key::LABEL_FIRST_SELECT)}, terms, {NotSee(Key::LABEL_YES)}, Named("アン")}),
         "",
         1,
         0},
        {"terms unavailable three times, then retried",
         false,
         "",
         {{TERMS, {{"kind", "status"}, {"status", 503}, {"times", 3}}}},
         Join({choice, {See(Key::DESC_NETWORK_ERROR), Tap(Key::LABEL_RETRY)}, terms, no, Named("エマ")}),
         "",
         1,
         0},
        {"registration refused without an id",
         false,
         "",
         {{NEW_USER, {{"kind", "body"}, {"body", "error"}}}},
         Join({choice, terms, no, {See(Key::DESC_NETWORK_ERROR), Tap(Key::LABEL_RETRY)}, Named("ソフィア")}),
         "",
         2,
         0},
        {"registration refused with an id",
         false,
         "1.0.0.0",
         {{NEW_USER, {{"kind", "body"}, {"body", "error"}}}},
         Join({choice,
               terms,
               yes,
               {See(Key::DESC_INPUT_ID_ERROR), Tap(Key::LABEL_RETRY), See(Key::LABEL_CHECK_USER_ID),
                Tap(Key::LABEL_OK)},
               bonus,
               Named("ルナ")}),
         "VT12-VT34-VT5",
         2,
         10},
        {"partner flags unavailable",
         false,
         "1.0",
         {},
         Join({choice,
               terms,
               yes,
               {See(Key::DESC_GET_SPECIAL_FLGS_ERROR_1), Tap(Key::LABEL_OK)},
               Named("ノア")}),
         "VT12-VT34-VT5",
         1,
         0},
        {"an id of the wrong length asks again without a request",
         false,
         "1.0.0.0",
         {},
         Join({choice,
               terms,
               {SeeText(ASK_TITLE), Tap(Key::LABEL_YES), See(Key::LABEL_CHECK_USER_ID), Type("VT12VT34VT56"),
                Tap(Key::LABEL_OK), See(Key::DESC_INPUT_ID_ERROR), Tap(Key::LABEL_RETRY),
                See(Key::LABEL_CHECK_USER_ID), Type(PARTNER_ID), Tap(Key::LABEL_OK)},
               bonus,
               Named("ゾーイ")}),
         "VT12-VT34-VT5",
         1,
         10},
        {"return from the id input asks again",
         false,
         "",
         {},
         Join({choice,
               terms,
               {SeeText(ASK_TITLE), Tap(Key::LABEL_YES), See(Key::LABEL_CHECK_USER_ID),
                Tap(Key::LABEL_RETURN)},
               no,
               Named("リリー")}),
         "",
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs an unregistered player and a cleared server. The first call closes what
        // googletest has already set up.
        TearDown();
        SetUp();
        if (c.restricted) Restricted();
        if (!c.partnerFlags.empty())
            sServer->Admin("partner",
                           nlohmann::json{{"id", "VT12-VT34-VT5"}, {"flags", c.partnerFlags}}.dump());
        // Set before Start, so the answers are in place when the chain makes its requests.
        for (const auto& [path, injection] : c.failures)
            Inject(path, injection);
        // The coins are compared as a difference, so the result does not depend on the stock a new
        // game begins with.
        const int64_t coins = Stock(Define::DB_EX_ITEM_ID_GOLD_COIN);
        Start();
        Run(c.steps);
        StepFrames(3);
        EXPECT_EQ(mTitle->finished, 1);
        // Every path ends registered, with or without a partner id.
        EXPECT_TRUE(ServerApi::IsUserIdForm(UserData::UserId())) << UserData::UserId();
        EXPECT_FALSE(UserData::PublicId().empty());
        EXPECT_EQ(UserData::VtId(), c.vtId);
        EXPECT_EQ(Requests("/userdata/postnewuser.php"), c.registrations);
        EXPECT_EQ(Stock(Define::DB_EX_ITEM_ID_GOLD_COIN) - coins, c.coins);
        EXPECT_FALSE(StoredGame().name.empty());
        EXPECT_EQ(StoredGame().eachFlgs, "1");
        // The chain leaves nothing on the screen.
        EXPECT_EQ(Canvas().ChildCount(), 0);
        EXPECT_EQ(ExceptionCount(), 0);
    }
}

TEST_F(FirstStartChainTest, TheIdsAreKeptBeforeBonusesAndName) {
    // Prepared before Start, so that the chain stops at the bonus dialog.
    sServer->Admin("partner", nlohmann::json{{"id", "VT12-VT34-VT5"}, {"flags", "1.1.1.1"}}.dump());
    Start();
    Run({See(Key::LABEL_FIRST_SELECT), TapText(TextManager::Get(Key::LABEL_FIRST_START)),
         See(Key::LABEL_USER_TERMS), Tap(Key::LABEL_AGREE), SeeText(ASK_TITLE), Tap(Key::LABEL_YES),
         See(Key::LABEL_CHECK_USER_ID), Type(PARTNER_ID), Tap(Key::LABEL_OK),
         See(Key::LABEL_GET_SPECIAL_ITEMS)});
    // Taken while the bonus dialog is still open. If the game ended here, all three ids would
    // already be on disk although no name has been given.
    const std::string saved = SavedPreferences();
    EXPECT_NE(saved.find(UserData::UserId()), std::string::npos);
    EXPECT_NE(saved.find(UserData::PublicId()), std::string::npos);
    EXPECT_NE(saved.find("VT12-VT34-VT5"), std::string::npos);
    EXPECT_TRUE(StoredGame().name.empty());
    apptest::Screenshot("FirstStartBonus");
}

TEST_F(FirstStartChainTest, ARegisteredButUnnamedPlayerSeesOnlyTheName) {
    // An id without a stored name is what a start broken off after registration leaves behind. The
    // chain must then go straight to the name and not register a second time.
    UserData::SetUserId("ABCD-EFGH-IJK");
    UserData::Save();
    Start();
    Run(Join({{NotSee(Key::LABEL_FIRST_SELECT), NotSee(Key::LABEL_USER_TERMS)}, Named("リナ")}));
    StepFrames(3);
    EXPECT_EQ(mTitle->finished, 1);
    EXPECT_EQ(Requests("/userdata/postnewuser.php"), 0);
    EXPECT_EQ(StoredGame().name, "リナ");
}

TEST_F(FirstStartChainTest, DisagreeingOrFinishingQuitsWithoutRegistering) {
    // Two ways out: refusing the terms, which needs the choice to be passed first, and finishing
    // at the choice itself.
    for (Key quit : {Key::LABEL_NOT_AGREE, Key::LABEL_FINISH}) {
        SCOPED_TRACE(TextManager::Get(quit));
        TearDown();
        SetUp();
        Start();
        Run({See(Key::LABEL_FIRST_SELECT)});
        if (quit == Key::LABEL_NOT_AGREE)
            Run({TapText(TextManager::Get(Key::LABEL_FIRST_START)), See(Key::LABEL_USER_TERMS)});
        Run({Tap(quit)});
        // Limited by frames and not by the clock, because quitting waits for no server reply.
        ASSERT_TRUE(RunUntil([] { return engine::Application::IsQuitRequested(); }, 200));
        EXPECT_EQ(Requests("/userdata/postnewuser.php"), 0);
        EXPECT_TRUE(UserData::UserId().empty());
        EXPECT_EQ(mTitle->finished, 0);
    }
}

TEST_F(FirstStartChainTest, TheTermsLinksOpenTheirPagesAndAMissingLinkIsHidden) {
    Start();
    Run({See(Key::LABEL_FIRST_SELECT)});
    apptest::Screenshot("FirstStartChoice");
    Run({TapText(TextManager::Get(Key::LABEL_FIRST_START)), See(Key::LABEL_USER_TERMS)});
    apptest::Screenshot("UserTermsDialog");
    // Drops the sounds of the taps so far, so that the two expected below belong to the two links.
    ClearSounds();
    Run({Tap(Key::LABEL_OPEN_USER_TERMS), Tap(Key::LABEL_OPEN_PRIVACY_POLICY)});
    // Asserted, because the next lines index into the list.
    ASSERT_EQ(mOpened.size(), 2u);
    EXPECT_NE(mOpened[0].find("terms"), std::string::npos) << mOpened[0];
    EXPECT_NE(mOpened[1].find("privacy"), std::string::npos) << mOpened[1];
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_button"}));
    // The dialog stays open.
    EXPECT_TRUE(Shows(TextManager::Get(Key::LABEL_USER_TERMS)));
    Run({Tap(Key::LABEL_AGREE), SeeText(ASK_TITLE)});
    apptest::Screenshot("AskHaveIdDialog");

    // The links come with the terms, so the second set needs a new start with another answer from
    // the server.
    TearDown();
    SetUp();
    // With a single address in url, the terms link opens it and the privacy link must not be
    // shown.
    Inject("/resources/userterms_android.json",
           {{"kind", "body"}, {"body", R"({"url":["https://example.net/terms"]})"}});
    Start();
    Run({See(Key::LABEL_FIRST_SELECT), TapText(TextManager::Get(Key::LABEL_FIRST_START)),
         See(Key::LABEL_USER_TERMS), NotSee(Key::LABEL_OPEN_PRIVACY_POLICY),
         Tap(Key::LABEL_OPEN_USER_TERMS)});
    // SetUp has emptied the list, so it holds only what was opened in this second run.
    EXPECT_EQ(mOpened, std::vector<std::string>{"https://example.net/terms"});
    apptest::Screenshot("UserTermsDialogOneLink");
}

} // namespace
