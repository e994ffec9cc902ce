/*
 * Prepares the world the menu scene expects and gives the tests short ways to act on it and read
 * it. SetUp registers the menu components, supplies sounds, keeps the existing root objects alive
 * across scene loads and stores a player who triggers no notice. A test then adjusts that data and
 * calls OpenMenu, which loads the scene and keeps the menu it finds. The dialog helpers look under
 * Canvas/ViewParent afresh on each call, so they follow dialogs as they open and close.
 */
#include "tests/menu/mainmenu/MainMenuFixture.h"

#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/master/DungeonMasterData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Wav.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "data/save/UserData.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "menu/mainmenu/MainMenuAnimationManager.h"
#include "menu/mainmenu/MainMenuButtonManager.h"

namespace mainmenutest {

void MainMenuTest::SetUp() {
    PlayBaseTest::SetUp();
    // The components must be registered by name before OpenMenu loads the scene that contains
    // them.
    engine::ComponentRegistry::Register<MainMenuCtr>("MainMenuCtr");
    engine::ComponentRegistry::Register<MainMenuAnimationManager>("MainMenuAnimationManager");
    engine::ComponentRegistry::Register<MainMenuButtonManager>("MainMenuButtonManager");
    engine::WavData clip;
    // 400 samples at 8000 per second make a mono clip of 0.05 seconds, enough for a valid file
    // that the audio code can load.
    clip.sampleRate = 8000;
    clip.channels = 1;
    clip.samples.assign(400, 1000);
    const std::vector<uint8_t> wav = engine::Wav::Encode(clip);
    std::vector<std::string> names;
    for (const char* name :
         {Define::SOUND_BUTTON, Define::SOUND_CANCEL, Define::SOUND_SUCCESS, Define::SOUND_PINPON}) {
        Env().WriteAsset(std::string("Audios/") + name + ".wav", std::string(wav.begin(), wav.end()));
        names.emplace_back(name);
    }
    // The files have to be written before this call, which loads clips by these names.
    AudioManager::PresetSoundClip(names);
    // The services the scenes before the menu leave behind.
    for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
        engine::SceneManager::DontDestroyOnLoad(*root);
    engine::SceneManager::DontDestroyOnLoad(RunningClock(NOW).GetGameObject());
    // A player past the tutorial who has seen this version's notice and every one-time notice.
    UserData::SetRemindStaminaInfinity(false);
    UserData::SetReviewPush(false);
    UserData::Save();
    // Each value switches off one start condition: a finish date ends the tutorial, and the
    // current notice version counts the update notice as seen. Tests turn a condition back on by
    // overwriting its field.
    SetGame([](GameTransactionData& game) {
        game.tutorialFinishDate = "2026-12-01 10:00:00";
        game.eachFlgs = std::to_string(Define::NoticeVersion);
        game.questLimitedFlgs = "0.0.0.0.0.0.0.0.0.0";
    });
}

void MainMenuTest::TearDown() {
    // The first tutorial state is static and would carry over into the next test.
    MainMenuCtr::SetTutorialFirstState(nullptr);
    PlayBaseTest::TearDown();
}

MainMenuCtr& MainMenuTest::OpenMenu(int faceDraw) {
    // The draw must be queued before the scene loads, because the menu asks for its picture while
    // starting.
    mRandom->Push(faceDraw);
    engine::SceneManager::LoadScene("MainMenu");
    Step();
    Step();
    mMenu = engine::SceneManager::FindObjectOfType<MainMenuCtr>();
    // A fatal gtest assertion needs a function returning void, so a missing menu is reported by
    // throwing.
    if (mMenu == nullptr) throw std::runtime_error("the menu scene has no MainMenuCtr");
    // Exceptions the engine caught and logged would otherwise pass unnoticed; here each becomes a
    // test failure, though the menu is still returned.
    for (const auto& e : Env().LogsOf(engine::LogKind::Exception))
        ADD_FAILURE() << e.text << " @ " << e.context;
    return *mMenu;
}

bool MainMenuTest::Shows(const std::string& part) {
    for (const std::string& text : engine::UiHarness::VisibleTexts())
        if (text.find(part) != std::string::npos) return true;
    return false;
}

void MainMenuTest::Tap(const std::string& path) { engine::UiHarness::TapPath(path); }

void MainMenuTest::TapText(const std::string& text) { engine::UiHarness::TapText(text); }

namespace {

engine::GameObject* TopDialog() {
    engine::GameObject* parent = engine::UiHarness::Find("Canvas/ViewParent");
    if (parent == nullptr) return nullptr;
    engine::GameObject* top = nullptr;
    // The loop keeps the last match, since later siblings are drawn on top. Children without
    // Panel/Buttons are skipped here, yet DialogCount does count them.
    for (engine::GameObject* child : parent->GetChildren())
        if (child->IsActiveInHierarchy() && !child->IsMarkedForDestroy() &&
            child->Find("Panel/Buttons") != nullptr)
            top = child;
    return top;
}

// An empty result means either that no dialog is open or that the dialog has no object at this
// path.
std::string TextOf(const char* path) {
    engine::GameObject* top = TopDialog();
    if (top == nullptr) return "";
    engine::GameObject* text = top->Find(path);
    return text == nullptr ? "" : engine::UiHarness::ReadText(*text);
}

} // namespace

std::string MainMenuTest::DialogTitle() { return TextOf("Panel/TitleBar/Title"); }
std::string MainMenuTest::DialogMessage() { return TextOf("Panel/Scroll View/Viewport/Content/Message"); }

int MainMenuTest::DialogCount() {
    engine::GameObject* parent = engine::UiHarness::Find("Canvas/ViewParent");
    int count = 0;
    if (parent == nullptr) return 0;
    for (engine::GameObject* child : parent->GetChildren())
        if (child->IsActiveInHierarchy() && !child->IsMarkedForDestroy()) ++count;
    return count;
}

void MainMenuTest::PressPositive() {
    engine::GameObject* top = TopDialog();
    // A fatal assertion leaves only this helper, so the calling test carries on after the failure.
    ASSERT_NE(top, nullptr) << "no dialog";
    engine::UiHarness::Tap(*top->Find("Panel/Buttons/PositiveButton"));
    // One frame lets the press take effect, so the caller can read the next dialog straight away.
    Step();
}

void MainMenuTest::PressNegative() {
    engine::GameObject* top = TopDialog();
    ASSERT_NE(top, nullptr) << "no dialog";
    engine::UiHarness::Tap(*top->Find("Panel/Buttons/NegativeButton"));
    Step();
}

void MainMenuTest::SetGame(const std::function<void(GameTransactionData&)>& change) {
    GameTransactionData game = StoredGame();
    change(game);
    Insert(game);
    // The row is written to the database and also copied into the table object in memory, so code
    // reading either one sees the same values.
    MyDatabase::Instance().GetGameTransactionTable()->GetData() = game;
}

void MainMenuTest::ReleaseDungeon(int dungeonId, int backviewId) {
    DungeonSubMasterData sub;
    sub.id = dungeonId;
    sub.backviewId = backviewId;
    Insert(sub);
    DungeonMasterData master;
    master.id = dungeonId;
    // One id serves for the dungeon and its sub record, which links the three rows without a
    // separate mapping.
    master.dungeonSubId = dungeonId;
    Insert(master);
    DungeonClearTransactionData row;
    row.dungeonId = dungeonId;
    row.releaseFlg = true;
    Insert(row);
}

void MainMenuTest::Screenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    engine::UiRenderer::SaveScreenshot((dir / ("MainMenu_" + name + ".png")).string());
}

float MainMenuTest::AnchoredX(const std::string& path) const {
    return engine::UiHarness::Get(std::string(BG) + "/" + path).Rect().GetAnchoredPosition().x;
}

std::vector<std::string> MainMenuTest::PendingDialogs() {
    std::vector<std::string> out;
    for (const auto& entry : Env().Logs()) {
        const std::size_t at = entry.text.find(" is not in the game yet: ");
        // The whole log line is kept, not just the part around the phrase, so a failed comparison
        // shows which dialog was asked for.
        if (at != std::string::npos) out.push_back(entry.text);
    }
    return out;
}

} // namespace mainmenutest
