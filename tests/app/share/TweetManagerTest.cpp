/*
 * Checks that a tap on share saves the screen as a PNG, waits, and hands the picture and a text to
 * a share sheet. The first fixture swaps the sheet for a recorder and puts both clocks under the
 * test's control, so the wait is counted in exact milliseconds; the second goes back to the
 * desktop dialog and records what it would launch. The tests start the manager, tap, then run
 * frames that move the clocks, and read the results from the capture folder, the recorder or the
 * visible texts. The path-breaking test at the end runs without a fixture.
 */
#include "app/share/TweetManager.h"

#include "app/share/DesktopShareSheet.h"

#include "engine/core/GameObject.h"
#include "engine/image/ImageCodec.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Stopwatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "foundation/DateTime.h"
#include "foundation/TextManager.h"
#include "tests/app/AppScreenshot.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Shared {
    std::string text;
    fs::path image;
    bool imageWasThere = false;
};

// Writes down what it is asked to share. The log belongs to the fixture and is held by reference,
// so the sheet must be dropped before the fixture goes, as TearDown does.
class RecordingShareSheet : public IShareSheet {
public:
    explicit RecordingShareSheet(std::vector<Shared>& log) : mLog(log) {}
    void Share(const std::string& text, const fs::path& image) override {
        // Whether the file exists is asked at the moment of sharing; a check after the frame could
        // not tell a late capture from a timely one.
        mLog.push_back({text, image, fs::exists(image)});
    }

private:
    std::vector<Shared>& mLog;
};

// One frame length, in seconds for the engine and in milliseconds for the clocks; change both
// together.
constexpr float FRAME = 0.016f;
constexpr int64_t FRAME_MS = 16;

class TweetManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::Settings::SetForTest({{"storePageUrl", "https://store.example/app"}});
        // The single-digit hour, minute and second and the 42 ms make the stamp need zero padding,
        // as in ss_20261227-090507042.png.
        engine::DeviceClock::SetFixed(DateTime::FromParts(2026, 12, 27, 9, 5, 7, 42).ToLocalMs());
        // The stopwatch reads mRealMs through this fixture, so TearDown has to put the system
        // source back before the fixture is destroyed.
        engine::Stopwatch::SetSource([this] { return std::chrono::milliseconds(mRealMs); });
        TweetManager::SetShareSheetForTest(std::make_unique<RecordingShareSheet>(mShared));
    }
    void TearDown() override {
        TweetManager::SetShareSheetForTest(nullptr);
        engine::Stopwatch::UseSystemSource();
        engine::DeviceClock::UseSystem();
        engine::Settings::Reset();
        TextManager::Reset();
        EngineFixture::TearDown();
    }

    // The stretched Screen fills its parent and gives the capture a known colour. The step lets
    // the new manager start, which empties the capture folder, so a file that has to outlive the
    // start must be written after this call.
    TweetManager& StartManager() {
        engine::GameObject& screen = engine::GameObject::Create("Screen");
        screen.Rect().SetAnchorMin({0, 0});
        screen.Rect().SetAnchorMax({1, 1});
        screen.Rect().SetSizeDelta({0, 0});
        screen.AddComponent<engine::Image>().SetColor({0.2f, 0.5f, 0.3f, 1});
        TweetManager& manager = engine::GameObject::Create("TweetManager").AddComponent<TweetManager>();
        Step();
        return manager;
    }

    // One frame in which the device clock and real time move on by `ms`.
    void Frame(int64_t ms = FRAME_MS) {
        // The clocks move before the step, so the frame already sees the new time. The engine's
        // own delta stays FRAME whatever ms is: Frame(2000) is one 16 ms engine step with two
        // seconds gone on the clocks.
        engine::DeviceClock::Advance(ms);
        mRealMs += ms;
        Step(FRAME);
    }

    // A missing folder counts as no captures, since directory_iterator would throw on it. The
    // order of the entries is unspecified, so index 0 is meaningful only while there is a single
    // file.
    static std::vector<fs::path> Captures() {
        std::vector<fs::path> out;
        if (!fs::exists(TweetManager::TmpDirectory())) return out;
        for (const auto& entry : fs::directory_iterator(TweetManager::TmpDirectory()))
            out.push_back(entry.path());
        return out;
    }

    std::vector<Shared> mShared;
    int64_t mRealMs = 0;
};

TEST_F(TweetManagerTest, StartingEmptiesTheCaptureFolderAndDeleteRemovesIt) {
    const fs::path dir = Env().DataDir() / "tmp" / "tweet";
    // A subfolder beside the file, so the emptying has to be recursive.
    fs::create_directories(dir / "old");
    engine::Files::WriteAllTextAtomic(dir / "ss_old.png", "x");
    StartManager();
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));

    engine::Files::WriteAllTextAtomic(dir / "ss_1.png", "x");
    TweetManager::DeleteTmpDirectory();
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(fs::exists(Env().DataDir() / "tmp"));
    // The folder is already gone here; deleting it again must be harmless.
    EXPECT_NO_THROW(TweetManager::DeleteTmpDirectory());
}

TEST_F(TweetManagerTest, TheShareSheetOpensOnceTheCaptureIsThereAndNoSoonerThan950Ms) {
    struct Case {
        const char* name;
        int64_t msPerFrame;
        int framesUntilShare; // frames after the tap's frame
    };
    const std::vector<Case> cases = {
        // The file is there after the tap's frame; the wait runs on to 950 ms.
        {"short frames", 16, 60},    // 59 × 16 = 944 < 950 ≤ 960
        {"exact frames", 95, 10},    // 950 after ten frames
        {"one long frame", 2000, 1}, // the file and the wait are both done at the next frame
    };
    StartManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mShared.clear();
        // Leaves this case's capture alone in the folder, so that Captures()[0] below can mean
        // nothing else.
        for (const fs::path& p : Captures())
            fs::remove(p);
        // Taken before the tap while the clock stands still, so the file name must match to the
        // millisecond. The first case then moves the clock by 60 × 16 = 960 ms, from 07.042 to
        // 08.002 s, and the second case's stamp ends in 090508002.
        const std::string stamp =
            DateTime::FromLocalMs(engine::DeviceClock::NowLocalMs()).ToString("yyyyMMdd-HHmmssfff");

        TweetManager::ShareScreenshot();
        Step(FRAME); // the capture is written at the end of the tap's frame
        ASSERT_EQ(Captures().size(), 1u);
        EXPECT_EQ(Captures()[0].filename(), "ss_" + stamp + ".png");
        // Runs the frames before the expected one, 59 of them in the first case, and requires the
        // sheet to stay shut; the single frame after the loop must open it.
        for (int i = 1; i < c.framesUntilShare; ++i) {
            Frame(c.msPerFrame);
            ASSERT_TRUE(mShared.empty()) << "frame " << i;
        }
        Frame(c.msPerFrame);
        ASSERT_EQ(mShared.size(), 1u);
        EXPECT_EQ(mShared[0].text, "ダンジョン・オートクロニクル iOS/Android https://store.example/app");
        EXPECT_EQ(mShared[0].image, Captures()[0]);
        EXPECT_TRUE(mShared[0].imageWasThere);
        EXPECT_FALSE(TweetManager::Instance()->IsOperatingNow());
    }
    // The capture is the screen as drawn.
    const auto bytes = engine::Files::ReadAllBytes(Captures()[0]);
    ASSERT_TRUE(bytes.has_value());
    const auto picture = engine::ImageCodec::DecodePng(*bytes);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->GetWidth(), 720);
    EXPECT_EQ(picture->GetHeight(), 1280);
    // The middle of the picture, covered by Screen: a green of 0.5 gives 0.5 × 255 = 127.5, hence
    // 128 with a little room for rounding.
    const engine::Pixel centre = picture->GetPixel(360, 640);
    EXPECT_NEAR(centre.g, 128, 2);
}

TEST_F(TweetManagerTest, TapsWhileAShareIsUnderWayAreIgnored) {
    StartManager();
    TweetManager::ShareScreenshot();
    for (int i = 0; i < 31; ++i)
        Frame(); // about 0.5 s
    // This tap falls at 31 × 16 = 496 ms, inside the first share's wait. The 60 frames after it
    // are as many as the last tap below needs to reach the sheet, so a second share begun here
    // would show up in the counts.
    TweetManager::ShareScreenshot();
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(mShared.size(), 1u);
    EXPECT_EQ(Captures().size(), 1u);

    // Once the sheet has opened, the next tap shares again.
    TweetManager::ShareScreenshot();
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(mShared.size(), 2u);
    EXPECT_EQ(Captures().size(), 2u);
}

TEST_F(TweetManagerTest, ACaptureThatNeverAppearsIsGivenUpAfterFiveSeconds) {
    StartManager();
    // A file where the capture folder should be: the capture cannot be written.
    fs::remove_all(TweetManager::TmpDirectory());
    engine::Files::WriteAllTextAtomic(TweetManager::TmpDirectory(), "in the way");
    TweetManager& manager = *TweetManager::Instance();
    TweetManager::ShareScreenshot();
    Step(FRAME);
    // The failed write is counted as one exception but does not end the share: the loop below
    // still finds the manager operating.
    EXPECT_EQ(ExceptionCount(), 1);
    // Real time starts at 0 and the tap came before it moved. With a limit of 5000 ms the loop
    // ends at 312 × 16 = 4992 ms, still operating, and the two frames after it reach 5008 and 5024
    // ms.
    while (mRealMs < TweetManager::GIVE_UP_MS - FRAME_MS) {
        Frame();
        ASSERT_TRUE(manager.IsOperatingNow()) << mRealMs;
    }
    Frame();
    Frame();
    EXPECT_FALSE(manager.IsOperatingNow());
    EXPECT_TRUE(mShared.empty());
    bool logged = false;
    for (const engine::LogEntry& e : Env().LogsOf(engine::LogKind::Error))
        logged = logged || e.text.find("given up") != std::string::npos;
    EXPECT_TRUE(logged);

    // With the folder back, the next tap shares.
    fs::remove(TweetManager::TmpDirectory());
    // Only the blocking file was removed and the test makes no folder itself, so this share also
    // depends on the folder being made on the way to the capture.
    TweetManager::ShareScreenshot();
    for (int i = 0; i < 61; ++i)
        Frame();
    EXPECT_EQ(mShared.size(), 1u);
}

} // namespace

namespace {

// Runs the same flow with the desktop dialog in place of the recorder, so mShared stays empty and
// results are read from the UI and from mLaunched.
class DesktopShareSheetTest : public TweetManagerTest {
protected:
    void SetUp() override {
        TweetManagerTest::SetUp();
        TweetManager::SetShareSheetForTest(nullptr);
        // Keeps the command and reports success without starting a process.
        engine::Application::SetLauncher([this](const std::vector<std::string>& argv) {
            mLaunched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        // The launcher points into this fixture, so it is dropped before the fixture goes.
        engine::Application::Reset();
        TweetManagerTest::TearDown();
    }

    // Taps share and steps until the dialog is up; returns the saved picture.
    fs::path ShareAndWait() {
        TweetManager::ShareScreenshot();
        // 70 frames are 1120 ms, beyond the 950 ms wait, so a dialog that does not come fails the
        // check below instead of hanging the test.
        for (int i = 0; i < 70 && engine::UiHarness::Find("ShareSheet") == nullptr; ++i)
            Frame();
        EXPECT_NE(engine::UiHarness::Find("ShareSheet"), nullptr);
        Step(FRAME);
        return Captures().empty() ? fs::path() : Captures()[0];
    }

    std::vector<std::vector<std::string>> mLaunched;
};

TEST_F(DesktopShareSheetTest, TheDialogShowsThePictureAndTheTextAndOpensTheFolder) {
    StartManager();
    engine::GameObject& label = engine::GameObject::Create("Label", &engine::UiHarness::Get("Screen"));
    label.Rect().SetSizeDelta({680, 120});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("メインメニュー（背景）");
    text.SetFontSize(48);
    const fs::path picture = ShareAndWait();
    ASSERT_FALSE(picture.empty());
    for (int i = 0; i < 40; ++i)
        Frame(); // the backdrop's fade-in
    apptest::Screenshot("ShareDialog");

    const std::vector<std::string> texts = engine::UiHarness::VisibleTexts();
    // The path is broken by the dialog's own function and line length, so the expected text holds
    // however long the data folder's path is.
    const std::string message =
        "ダンジョン・オートクロニクル iOS/Android https://store.example/app\n\n画像を保存しました：\n" +
        DesktopShareSheet::BreakPathLines(picture.string(), DesktopShareSheet::PATH_LINE_LENGTH);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "シェア"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), message), texts.end());

    engine::UiHarness::TapText(DesktopShareSheet::LABEL_OPEN_FOLDER);
    Step(FRAME);
    Step(FRAME);
    const std::string folder = fs::canonical(TweetManager::TmpDirectory()).string();
    EXPECT_EQ(mLaunched, (std::vector<std::vector<std::string>>{{"xdg-open", "file://" + folder}}));
    EXPECT_EQ(engine::UiHarness::Find("ShareSheet"), nullptr);

    ShareAndWait();
    engine::UiHarness::TapText("閉じる");
    Step(FRAME);
    Step(FRAME);
    EXPECT_EQ(engine::UiHarness::Find("ShareSheet"), nullptr);
    // Still the one launch from the first dialog: closing starts nothing.
    EXPECT_EQ(mLaunched.size(), 1u);
}

} // namespace

// A line is filled with whole "/name" pieces up to the length, and a new line begins with the
// slash. For length 20, "/home/player/.local" has 19 characters and "/share" would make 25, so it
// moves down; "/share/game/tmp" has 15 and "/tweet" would make 21. A name longer than the length
// stays whole on its own line, and an empty path gives an empty text.
TEST(DesktopShareSheetPath, BreaksLongPathsBetweenFolderNames) {
    struct Case {
        std::string path;
        std::size_t length;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {"/a/bb/ccc", 20, "/a/bb/ccc"},
        {"/home/player/.local/share/game/tmp/tweet/ss_1.png", 20,
         "/home/player/.local\n/share/game/tmp\n/tweet/ss_1.png"},
        {"/a/averyveryverylongname/b", 8, "/a\n/averyveryverylongname\n/b"},
        {"relative/x", 4, "relative\n/x"},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopShareSheet::BreakPathLines(c.path, c.length), c.lines) << c.path;
    }
}
