/*
 * Prepares the stage tests' scene and gives them helpers that find objects by path under the
 * menu's view parent, press them and read them back. The loading fields and BattleHandOff are
 * static state shared by all tests, so they are cleared both before and after each one. Press and
 * ReachLoadingScene run frames, while the reading helpers leave time alone.
 */
#include "tests/menu/stage/StageFixture.h"

#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "engine/render/UiRenderer.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/SceneSingleton.h"
#include "menu/base/BattleHandOff.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"

namespace stagetest {

std::filesystem::path StageFixture::DatabaseTemplate() const {
    return std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db";
}

void StageFixture::SetUp() {
    PlayBaseTest::SetUp();
    // The old fader is forgotten before a new one may be created.
    SceneSingleton<FadeManager>::Reset();
    Env().WriteAsset("Scenes/Loading.json", R"({"objects": [{"name": "LoadingProbe"}]})");
    if (WithFader()) engine::GameObject::Create("FadeManager").AddComponent<FadeManager>();
    LoadingCtr::sNextSceneName.clear();
    LoadingCtr::sAction = nullptr;
    BattleHandOff::Clear();
    MakeScene(true);
}

void StageFixture::TearDown() {
    LoadingCtr::sNextSceneName.clear();
    LoadingCtr::sAction = nullptr;
    BattleHandOff::Clear();
    PlayBaseTest::TearDown();
    SceneSingleton<FadeManager>::Reset();
}

void StageFixture::ReleaseDungeons(int n, int totalNum) {
    // The comparison gives 1 or 0, so dungeons above n are locked again, and 0 locks all. Tests
    // can therefore call this repeatedly with any count.
    Db().ExecuteNonQuery("UPDATE DungeonClearTransaction SET releaseFlg = (dungeonId <= ?), totalNum = ?;",
                         {n, totalNum});
}

void StageFixture::SetStamina(int stamina) {
    GameTransactionData game = StoredGame();
    game.stamina = stamina;
    // Storage and the copy in memory are both written, so they agree whichever of them is read.
    Insert(game);
    Game() = game;
}

engine::GameObject& StageFixture::Get(const std::string& path) const {
    engine::GameObject* object = mCtr->GetViewParent().Find(path);
    // Throws with the path, so a wrong path is named in the failure.
    if (object == nullptr) throw std::runtime_error("no object " + path);
    return *object;
}

bool StageFixture::Shown(const std::string& path) const { return Get(path).IsActiveInHierarchy(); }

bool StageFixture::Interactable(const std::string& path) const {
    return Get(path).GetComponent<engine::Button>()->IsInteractableSelf();
}

std::string StageFixture::TextOf(const std::string& path) const {
    return engine::UiHarness::ReadText(Get(path));
}

std::vector<std::string> StageFixture::Lines(const std::string& path) const {
    const SubLayoutLabelAndSpec& panel = *Get(path).GetComponent<SubLayoutLabelAndSpec>();
    // The label comes first even when empty, so spec lines start at index 1.
    std::vector<std::string> lines = {panel.GetLabel()->GetText()};
    for (const engine::Text* spec : panel.GetSpecList())
        if (!spec->GetText().empty()) lines.push_back(spec->GetText());
    return lines;
}

void StageFixture::Press(const std::string& path) {
    Get(path).GetComponent<engine::Button>()->OnClick().Invoke();
    Step();
}

bool StageFixture::ReachLoadingScene() {
    for (int i = 0; i < 180 && engine::SceneManager::GetActiveSceneName() != "Loading"; ++i)
        Step();
    // Asked again after the loop, so a scene that arrives with the last frame still counts.
    return engine::SceneManager::GetActiveSceneName() == "Loading";
}

void StageFixture::ExpectNoExceptions() {
    // Non-fatal, so all logged exceptions are reported.
    for (const auto& e : Env().LogsOf(engine::LogKind::Exception))
        ADD_FAILURE() << e.text << " @ " << e.context;
}

void StageFixture::Screenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
}

} // namespace stagetest
