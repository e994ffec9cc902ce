#include "app/settings/SettingDialogBuilder.h"

#include <gtest/gtest.h>

#include "app/settings/SettingDialogHost.h"
#include "app/settings/VolumeChangeDialogController.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Wav.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Format.h"
#include "foundation/IAppFinishDialogManager.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "tests/app/AppScreenshot.h"
#include "tests/app/server/AppServerFixture.h"
#include "ui/DebugDisplay.h"

namespace {

using KEY = TextManager::KEY;
using Lines = std::vector<std::string>;

// Plays the scene that owns the dialogs. Being a behaviour itself, it can hand itself out as the
// runner for requests.
class TestHost : public BaseBehaviour, public SettingDialogHost {
public:
    bool IsTutorial() const override { return mTutorial; }
    bool IsMenuScene() const override { return mMenu; }
    // Each value is kept, so a test can tell how often the coin display was refreshed.
    void SetCoin(int64_t value) override { mCoins.push_back(value); }
    BaseBehaviour& GetRequestRunner() override { return *this; }
    bool mTutorial = false;
    bool mMenu = true;
    std::vector<int64_t> mCoins;
};

// Counts the calls instead of ending the app.
class RecordingAppFinish : public IAppFinishDialogManager {
public:
    void AppFinish(BaseBehaviour&, engine::GameObject&) override { ++mCalls; }
    int mCalls = 0;
};

// The cast to a reference throws if another backend is active, so UseNull must have run first.
engine::NullAudioBackend& Null() { return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()); }

class SettingsTest : public apptest::AppServerFixture {
protected:
    void SetUp() override {
        AppServerFixture::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        // The backend is chosen and the old singletons are dropped before the new AudioManager is
        // created further down, so that it starts on the silent backend.
        engine::Audio::UseNull();
        SceneSingleton<AudioManager>::Reset();
        SceneSingleton<DebugDisplay>::Reset();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::Application::SetSystemLanguageOverride(engine::Application::LANGUAGE_JAPANESE);
        // Keeps only the last argument, which the row test reads as the address. The lambda
        // captures the fixture, so TearDown resets Application before the fixture goes away.
        engine::Application::SetLauncher([this](const std::vector<std::string>& argv) {
            mOpened.push_back(argv.back());
            return true;
        });
        // This is a pointer to a member of the fixture, so TearDown has to set it back to null.
        IAppFinishDialogManager::SetInstance(&mFinish);
        // The save-data key and vector are read first and passed back with their present values,
        // while the server address and the pass are those of the test server.
        engine::Settings::SetForTest({{engine::Settings::SERVER_BASE_URL, mServer->BaseUrl()},
                                      {engine::Settings::SAVE_DATA_KEY, engine::Settings::SaveDataKey()},
                                      {engine::Settings::SAVE_DATA_IV, engine::Settings::SaveDataIv()},
                                      {engine::Settings::REGISTRATION_PASS, mServer->RegistrationPass()},
                                      {engine::Settings::STORE_PAGE_URL, "https://example.net/store"},
                                      {engine::Settings::CONTACT_PAGE_URL, "https://example.net/contact"}});
        engine::WavData clip;
        clip.sampleRate = 8000;
        clip.channels = 1;
        // 400 samples at 8000 per second make a clip of 50 milliseconds at a constant level.
        clip.samples.assign(400, 1000);
        const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
        // The two sound files must be written before PresetSoundClip asks for them by the same
        // names.
        for (const char* name : {Define::SOUND_BUTTON, Define::SOUND_CANCEL})
            Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
        engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
        AudioManager::PresetSoundClip({Define::SOUND_BUTTON, Define::SOUND_CANCEL});

        apptest::WriteGameDatabase(MyDatabase::GetDbFilePath());
        {
            // The inner scope ends this connection before the same file is opened again for the
            // tables.
            SqliteDatabase db(MyDatabase::GetDbFilePath());
            GameTransactionData game;
            game.id = GameTransactionTable::GAME_ROW_ID;
            game.level = 1;
            game.totalPlayTime = "0";
            // Four flags, all off; the partner id test puts its own text here for each case.
            game.veltraceFlgs = "0.0.0.0";
            db.ExecuteNonQuery(GameTransactionData::Schema().ReplaceSql(),
                               GameTransactionData::Schema().Values(game));
        }
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(MyDatabase::GetDbFilePath()));

        mCanvas = &engine::GameObject::Create("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
        mCanvas->Rect().SetAnchorMin({0, 0});
        mCanvas->Rect().SetAnchorMax({1, 1});
        mCanvas->Rect().SetSizeDelta({0, 0});
        mCtr = &mCanvas->AddComponent<TestHost>();
        // Three captions but only two addresses: the third row is listed, yet clicking it opens
        // nothing.
        UserData::SetSettingMenuJson(
            R"({"text": ["お知らせ", "ヘルプ", "利用規約"], "url": ["https://example.net/news", "https://example.net/help"]})");
    }
    // Takes out what refers to this fixture or to a test's own variables before the base is torn
    // down. The shower set by the partner id test holds a local list by reference and must not be
    // called once that test has ended.
    void TearDown() override {
        IAppFinishDialogManager::SetInstance(nullptr);
        SettingDialogBuilder::SetSpecialItemsShower(nullptr);
        SceneSingleton<DebugDisplay>::Reset();
        SceneSingleton<AudioManager>::Reset();
        engine::Application::Reset();
        AppServerFixture::TearDown();
        engine::Audio::UseNull();
    }

    // A notice holding this app's own version turns the restriction on, and an empty one leaves it
    // off. Each call creates another DebugDisplay, so a second call within a test needs the
    // singleton reset first.
    void SetRestricted(bool restricted) {
        engine::GameObject::Create("DebugDisplay").AddComponent<DebugDisplay>();
        MaintenanceInfo notice;
        notice.v = restricted ? std::vector<int>{Define::AppVersion} : std::vector<int>{};
        DebugDisplay::PostMaintenanceInfo(notice);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(DebugDisplay::IsExclusion(), restricted);
    }

    // Each call puts another list on the canvas, and removing it is left to the caller.
    SettingDialogBuilder& Open() {
        SettingDialogBuilder& list = SettingDialogBuilder::Show(*mCtr, *mCanvas);
        Step();
        return list;
    }

    // The newest dialog under the scene's parent, by template and its message (or title).
    std::string TopDialog() const {
        // The last child is taken as the newest. At least one child must exist, since back() on an
        // empty list is undefined.
        const engine::GameObject* top = mCanvas->GetChildren().back();
        std::string shown = top->GetName();
        // Dialogs without a message at this path, such as the volume dialog, are known by their
        // name alone.
        if (const engine::GameObject* message = top->Find("Panel/Scroll View/Viewport/Content/Message"))
            shown += ":" + engine::UiHarness::ReadText(*message);
        return shown;
    }
    // Removes whatever is last, which is the list itself when no dialog is open. The Step lets the
    // removal take effect before children are counted again.
    void CloseTop() {
        engine::Destroy(*mCanvas->GetChildren().back());
        Step();
    }
    // Names in the order played since the last ClearPlayed.
    Lines Sounds() const {
        Lines names;
        for (const auto& played : Null().Played())
            names.push_back(played.name);
        return names;
    }

    engine::GameObject* mCanvas = nullptr;
    TestHost* mCtr = nullptr;
    RecordingAppFinish mFinish;
    Lines mOpened;
};

// The text TopDialog returns for a plain dialog with this message.
std::string Simple(KEY message) { return "SimpleDialog:" + TextManager::Get(message); }

// Covers all eight combinations. A restriction removes the user, takeover and partner rows,
// leaving three fixed rows instead of six. The tutorial is weighed before the scene: in a battle
// during the tutorial the takeover row shows BLOCK, not BACK. The review row is held back by the
// tutorial but not by the scene.
TEST_F(SettingsTest, RowsByModeTutorialAndScene) {
    const std::string BLOCK = Simple(KEY::DESC_SHOW_AFTER_TUTORIAL);
    const std::string BACK = Simple(KEY::DESC_PLEASE_BACK_MENU);
    const std::string USER = "SimpleDialog:" + StringFormat(TextManager::Get(KEY::DESC_USER_INFO), "", 2);
    const std::string TAKEOVER =
        "SimpleDialog:" + StringFormat(TextManager::Get(KEY::DESC_DATA_TAKEOVER_CONFIRM_1), 2);
    const std::string VOLUME = "VolumeChangeDialog";
    const std::string REVIEW =
        "AppReviewDialog:" + TextManager::Get(KEY::DESC_MESSAGE_PLEASE_REVIEW_FIVESTAR);
    const std::string PARTNER =
        "InputTextDialog:" + TextManager::Get(KEY::DESC_PLEASE_INPUT_VELTRACE_USER_ID);
    const std::string CONTACT = "open:" + Define::ERROR_REPORT_URL();
    const std::string NEWS = "open:https://example.net/news";
    const std::string HELP = "open:https://example.net/help";
    const std::string NONE = "nothing";
    struct Case {
        bool restricted;
        bool tutorial;
        bool menu;
        Lines outcomes; // one per row, fixed rows first
    };
    const Case cases[] = {
        {false, false, true, {VOLUME, USER, TAKEOVER, REVIEW, CONTACT, PARTNER, NEWS, HELP, NONE}},
        {false, false, false, {VOLUME, USER, BACK, REVIEW, CONTACT, BACK, NEWS, HELP, NONE}},
        {false, true, true, {VOLUME, USER, BLOCK, BLOCK, CONTACT, BLOCK, NEWS, HELP, NONE}},
        {false, true, false, {VOLUME, USER, BLOCK, BLOCK, CONTACT, BLOCK, NEWS, HELP, NONE}},
        {true, false, true, {VOLUME, REVIEW, CONTACT, NEWS, HELP, NONE}},
        {true, false, false, {VOLUME, REVIEW, CONTACT, NEWS, HELP, NONE}},
        {true, true, true, {VOLUME, BLOCK, CONTACT, NEWS, HELP, NONE}},
        {true, true, false, {VOLUME, BLOCK, CONTACT, NEWS, HELP, NONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.restricted ? "restricted" : "normal") + (c.tutorial ? ", tutorial" : "") +
                     (c.menu ? ", menu" : ", battle"));
        // The DebugDisplay of the previous round has to go before SetRestricted creates the next
        // one.
        SceneSingleton<DebugDisplay>::Reset();
        SetRestricted(c.restricted);
        mCtr->mTutorial = c.tutorial;
        mCtr->mMenu = c.menu;
        SettingDialogBuilder& list = Open();
        const Lines captions = list.BuildCaptions();
        ASSERT_EQ(captions.size(), c.outcomes.size());
        EXPECT_EQ(captions[0], TextManager::Get(KEY::LABEL_SETTING_1));
        EXPECT_EQ(captions[c.restricted ? 3 : 6], "お知らせ") << "server rows follow the fixed ones";
        for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            // Sounds and addresses are cleared for each row so that what is found belongs to this
            // click alone, and the child count tells a new dialog from the list already there.
            Null().ClearPlayed();
            mOpened.clear();
            const std::size_t before = mCanvas->GetChildren().size();
            list.OnClickTableViewItem(static_cast<int>(i));
            Step();
            // The button sound is heard exactly once for each row, even when the click is refused
            // or leads nowhere.
            EXPECT_EQ(Sounds(), Lines{Define::SOUND_BUTTON});
            std::string outcome = NONE;
            if (!mOpened.empty()) outcome = "open:" + mOpened.back();
            // A new dialog takes precedence over a noted address. It is closed at once, so the
            // next row starts from the same number of children.
            if (mCanvas->GetChildren().size() > before) {
                outcome = TopDialog();
                CloseTop();
            }
            EXPECT_EQ(outcome, c.outcomes[i]);
        }
        // All dialogs are closed by now, so the last child is the list; it goes, and the next
        // combination opens a new one.
        engine::Destroy(*mCanvas->GetChildren().back());
        Step();
    }
}

// SetUp has stored a menu, so it is overwritten first. Empty text and text that is not JSON have
// the same result: the six fixed rows alone.
TEST_F(SettingsTest, WithoutACachedMenuOnlyTheFixedRows) {
    SetRestricted(false);
    UserData::SetSettingMenuJson("");
    EXPECT_EQ(Open().BuildCaptions().size(), 6u);
    UserData::SetSettingMenuJson("not json");
    EXPECT_EQ(Open().BuildCaptions().size(), 6u);
}

TEST_F(SettingsTest, TakeoverStartAndWithdrawalSurviveARestart) {
    SetRestricted(false);
    const std::string uid = Register();
    UserData::SetUserId(uid);
    UserData::Save();
    SettingDialogBuilder& list = Open();
    // Row 2 is the takeover row of the unrestricted list.
    list.OnClickTableViewItem(2);
    Step();
    engine::UiHarness::TapText(TextManager::Get(KEY::LABEL_OK));
    Step();
    // One frame after the tap the flag is already on. If it were set only on the reply, an app
    // closed in between would forget the takeover.
    EXPECT_TRUE(UserData::IsDataTakeover()) << "set before the request";
    const std::string ready =
        "SimpleDialog:" + StringFormat(TextManager::Get(KEY::DESC_DATA_TAKEOVER_CONFIRM_2), uid, 2);
    // This dialog follows the server's reply, which has no fixed frame, so the test waits for it.
    StepUntil([&] { return TopDialog() == ready; });
    engine::PreferenceStore::Reset(); // as at the next launch
    EXPECT_TRUE(UserData::IsDataTakeover());

    engine::UiHarness::TapText(TextManager::Get(KEY::LABEL_INTERRUPT));
    StepUntil([&] { return !UserData::IsDataTakeover(); });
    engine::PreferenceStore::Reset();
    EXPECT_FALSE(UserData::IsDataTakeover());
    // Neither starting nor withdrawing a takeover may end the app.
    EXPECT_EQ(mFinish.mCalls, 0);
}

// An input must have 11 characters: 10, 12 and none all give the error. Eleven that match the
// stored id once hyphens are added go straight to the server, while any other eleven bring up a
// question first. For the row itself the third flag decides: on shows the bonus list, off opens
// the input dialog.
TEST_F(SettingsTest, PartnerIdCheck) {
    SetRestricted(false);
    std::vector<std::vector<int>> shown;
    // Takes the place of the bonus display and only notes the flags it was given.
    SettingDialogBuilder::SetSpecialItemsShower([&](engine::GameObject&, const std::vector<int>& flgs,
                                                    std::function<void()>) { shown.push_back(flgs); });
    UserData::SetUserId(Register());
    mServer->Admin("partner", R"({"id": "ABCD-EFGH-IJK", "flags": "1.1.1.0"})");
    UserData::SetVtId("ABCD-EFGH-IJK");
    UserData::Save();
    // This refers to the table's own record, so the flags written in the loop are what the list
    // sees at the next click, without saving.
    GameTransactionData& game = MyDatabase::Instance().GetGameTransactionTable()->GetData();
    const std::string ERROR = Simple(KEY::DESC_GET_SPECIAL_FLGS_ERROR_2);
    const std::string CONFIRM = Simple(KEY::DESC_CONFIRM_RE_INPUT_VELTRACE_USER_ID);
    const std::string WAIT = "NoButtonDialog";
    struct Case {
        const char* flgs;
        const char* input; // nullptr: the row itself
        std::string top;
        bool requested;
    };
    const Case cases[] = {
        {"1.1.0.1", nullptr, "InputTextDialog:" + TextManager::Get(KEY::DESC_PLEASE_INPUT_VELTRACE_USER_ID),
         false},
        {"1.1.1.1", nullptr, "", false}, // the bonus list as already received, no request
        {"1.1.0.1", "ABCDEFGHIJ", ERROR, false},
        {"1.1.0.1", "ABCDEFGHIJKL", ERROR, false},
        {"1.1.0.1", "", ERROR, false},
        {"1.1.0.1", "ZZZZEFGHIJK", CONFIRM, false},
        {"1.1.0.1", "ABCDEFGHIJK", WAIT, true}, // the stored id: no question
    };
    SettingDialogBuilder& list = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flgs) + " " + (c.input ? c.input : "(row)"));
        game.veltraceFlgs = c.flgs;
        shown.clear();
        mServer->Admin("clear");
        const std::size_t before = mCanvas->GetChildren().size();
        if (c.input == nullptr) {
            list.OnClickTableViewItem(5);
        } else {
            list.OnInputText(c.input);
        }
        Step();
        if (c.top.empty()) {
            EXPECT_EQ(mCanvas->GetChildren().size(), before);
            EXPECT_EQ(shown, (std::vector<std::vector<int>>{{1, 1, 1, 1}}));
        } else {
            // Only as many characters as expected are compared, so "NoButtonDialog" matches
            // whatever message follows the name.
            EXPECT_EQ(TopDialog().substr(0, c.top.size()), c.top);
        }
        if (c.requested) {
            StepUntil([&] { return !shown.empty(); });
            EXPECT_EQ(shown, (std::vector<std::vector<int>>{{1, 1, 1, 0}}));
            EXPECT_NE(TopDialog(), WAIT) << "the wait notice closes";
            // The list of coins is not cleared between cases; the count of one holds because a
            // single case makes a request.
            EXPECT_EQ(mCtr->mCoins.size(), 1u) << "the header's coins are refreshed";
        } else {
            // Gives a request time to arrive, so that an empty list means none was made rather
            // than none yet.
            Settle();
            EXPECT_TRUE(Requests().empty()) << Requests().dump();
        }
        // Closes dialogs until the earlier count is reached, which keeps the list itself open for
        // the next case.
        while (mCanvas->GetChildren().size() > before)
            CloseTop();
    }
    // Hyphens go in after the fourth and eighth characters, turning 11 characters into the
    // 13-character form used by the server.
    EXPECT_EQ(SettingDialogBuilder::HyphenateUserId("ABCDEFGHIJK"), "ABCD-EFGH-IJK");
}

TEST_F(SettingsTest, VolumeIsLiveWhileSlidingAndStoredOnClose) {
    SetRestricted(false);
    // These values are saved so that the later resets fall back to them and not to defaults.
    UserData::SetSoundVolume(0.25f);
    UserData::SetBgmVolume(0.5f);
    UserData::SetEnableBgmFlg(false);
    UserData::Save();
    SettingDialogBuilder& list = Open();
    Null().ClearPlayed();
    list.OnClickTableViewItem(0);
    Step();
    auto* dialog = mCanvas->GetChildren().back()->GetComponent<VolumeChangeDialogController>();
    ASSERT_NE(dialog, nullptr);
    StepFrames(40); // the backdrop fades in
    apptest::Screenshot("VolumeChangeDialog");
    engine::GameObject& root = dialog->GetGameObject();
    auto& sound = *root.Find("Panel/SoundSlider")->GetComponent<engine::Slider>();
    auto& bgmMute = *root.Find("Panel/BgmMute")->GetComponent<engine::Toggle>();
    auto& soundMute = *root.Find("Panel/SoundMute")->GetComponent<engine::Toggle>();
    EXPECT_FLOAT_EQ(sound.GetValue(), 0.25f);
    // The toggle stands for muted but the stored flag for enabled, so one is the inverse of the
    // other.
    EXPECT_TRUE(bgmMute.IsOn()) << "music disabled shows as muted";
    EXPECT_FALSE(soundMute.IsOn());
    EXPECT_EQ(Sounds(), Lines{Define::SOUND_BUTTON}) << "only the row's own sound; opening plays nothing";

    sound.SetValue(0.75f);
    // Clearing makes the next sound the only entry, so index 0 is sure to be that one.
    Null().ClearPlayed();
    AudioManager::PlaySound(Define::SOUND_CANCEL);
    ASSERT_EQ(Null().Played().size(), 1u);
    EXPECT_FLOAT_EQ(Null().Played()[0].volume, 0.75f) << "heard at once";
    // Drops the values held in memory, so 0.25 is read from storage. The dialog must hold its 0.75
    // elsewhere, as the tap on OK still stores it below.
    engine::PreferenceStore::Reset();
    EXPECT_FLOAT_EQ(UserData::SoundVolume(), 0.25f) << "not stored while open";

    Null().ClearPlayed();
    soundMute.SetIsOn(true);
    // The toggle's own button sound is logged even though the backend ends up muted.
    EXPECT_EQ(Sounds(), Lines{Define::SOUND_BUTTON});
    EXPECT_TRUE(Null().IsMuted());

    engine::UiHarness::TapText(TextManager::Get(KEY::LABEL_OK));
    Step();
    engine::PreferenceStore::Reset();
    EXPECT_FLOAT_EQ(UserData::SoundVolume(), 0.75f);
    // The untouched music volume is written back as it was. Both enable flags are now off: sound
    // through the toggle above, music from the start.
    EXPECT_FLOAT_EQ(UserData::BgmVolume(), 0.5f);
    EXPECT_FALSE(UserData::EnableSoundFlg());
    EXPECT_FALSE(UserData::EnableBgmFlg());
    // With the dialog gone, the last child is the list again, which has no volume controller.
    EXPECT_EQ(mCanvas->GetChildren().back()->GetComponent<VolumeChangeDialogController>(), nullptr);
}

} // namespace
