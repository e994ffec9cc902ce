/*
 * Gives start-up tests a whole game to run: fresh player data, silent effects, fixed settings and
 * a local development server whose replies a test can change. SetUp builds this and TearDown
 * clears static state that would leak into the next case, while the server is kept from case to
 * case. A test sets the server's replies after SetUp, calls Boot, then steps with RunUntil or
 * RunUntilScene. These go through StepOne, which records the scenes passed; sounds are read back
 * from the null audio backend.
 */
#include "tests/app/startup/StartupFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <nlohmann/json.hpp>

#include "app/ads/SelfAdManager.h"
#include "app/startup/FirstStartChain.h"
#include "app/startup/StartupComponents.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/NullAudioBackend.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Wav.h"
#include "engine/ui/UiHarness.h"
#include "foundation/AudioManager.h"
#include "foundation/BlinkManager.h"
#include "foundation/FadeManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/DateTime.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "model/clock/TimeManager.h"
#include "ui/DebugDisplay.h"

namespace startuptest {
namespace {

// 80 zero samples at 8000 Hz in one channel make a clip of 10 ms, returned as a string because
// that is how the assets are written.
std::string SilentWav() {
    engine::WavData data;
    data.sampleRate = 8000;
    data.channels = 1;
    data.samples.assign(80, 0);
    auto bytes = engine::Wav::Encode(data);
    return std::string(bytes.begin(), bytes.end());
}

// The menu's controller lives in a later library than these tests: the start-up ends in a plain
// scene under the menu's name.
constexpr const char* MAIN_MENU_STAND_IN =
    R"json({"objects": [{"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"class": "Canvas", "properties": {"sortingOrder": 0}}, {"class": "Image", "properties": {"color": "#2f3b2a", "raycastTarget": false}}], "children": [{"name": "Panel", "rect": {"anchoredPosition": [0, 80], "sizeDelta": [620, 420]}, "components": [{"class": "Image", "properties": {"color": "#f7f0e1", "raycastTarget": false}}], "children": [{"name": "Bar", "rect": {"anchoredPosition": [0, 170], "sizeDelta": [620, 80]}, "components": [{"class": "Image", "properties": {"color": "#7a5230", "raycastTarget": false}}]}]}, {"name": "Title", "rect": {"anchoredPosition": [0, 250], "sizeDelta": [600, 70]}, "components": [{"class": "Text", "properties": {"text": "メインメニュー", "fontSize": 44, "color": "#fff6e0", "alignment": "MiddleCenter", "raycastTarget": false}}]}, {"name": "Message", "rect": {"anchoredPosition": [0, 60], "sizeDelta": [560, 260]}, "components": [{"class": "Text", "properties": {"text": "メインメニューは準備中です。\n\nメニュー画面は、\n今後の更新でここに追加されます。", "fontSize": 32, "color": "#3b2a1a", "alignment": "MiddleCenter", "raycastTarget": false, "lineSpacing": 1.25}}]}]}]})json";

// The cast to a reference throws std::bad_cast if another backend is active, so the sound helpers
// below rely on SetUp having called UseNull.
engine::NullAudioBackend& Null() { return dynamic_cast<engine::NullAudioBackend&>(engine::Audio::Backend()); }

} // namespace

// EngineFixture goes first because it supplies the environment that the assets are written to and
// the data folder that the preferences follow. RestartKeepingData calls this in the middle of a
// test too, so it must work again after a TearDown.
void StartupFixture::SetUp() {
    EngineFixture::SetUp();
    mScenes.clear();
    engine::Audio::UseNull();
    ResetSingletons();
    TimeManager::SetNoticeSource(nullptr);
    MyDatabase::Instance().CloseTables();
    // The preferences follow this run's data folder.
    engine::PreferenceStore::Reset();
    UserData::Clear();
    engine::Application::Reset();
    engine::Application::SetSystemLanguageOverride(engine::Application::LANGUAGE_JAPANESE);
    FirstStartChain::SetStarter(nullptr);
    SelfAdManager::ClearForTest();
    const std::string wav = SilentWav();
    // The effects share the same silent bytes and differ by name alone, which is what PlayedSounds
    // and LoadedSounds report. A new effect used during the start-up needs its name added here.
    for (const char* name :
         {"sound_start", "sound_button", "sound_cancel", "sound_taiko_1", "sound_hyoushigi", "sound_announce",
          "sound_lock", "sound_cashregister", "sound_success", "sound_failed", "sound_popup", "sound_pinpon",
          "sound_disappearance", "sound_battle_000", "sound_battle_008", "sound_battle_009", "sound_heal_1",
          "sound_encounting", "sound_levelup"})
        Env().WriteAsset(std::string("Audios/") + name + ".wav", wav);
    Env().WriteAsset("Scenes/MainMenu.json", MAIN_MENU_STAND_IN);
    // Back to the server's normal replies and a clean request log.
    Server().Admin("clear");
    // Must follow the clear, which would otherwise take this notice away again.
    ServeNotice(false);
    // The address and the registration pass are asked of the running server, so SetUpTestSuite
    // must have created it by now.
    engine::Settings::SetForTest({{"serverBaseUrl", sServer->BaseUrl()},
                                  {"storePageUrl", "https://example.net/store"},
                                  {"saveDataKey", "abcdefghijklmnopqrstuvwxyz012345"},
                                  {"saveDataIv", "abcdefghijklmnop"},
                                  {"registrationPass", sServer->RegistrationPass()}});
    RegisterStartupComponents();
}

void StartupFixture::TearDown() {
    EngineFixture::TearDown();
    MyDatabase::Instance().CloseTables();
    ResetSingletons();
    // These are statics that outlive the scene, so a load left pending by one case has to be
    // cleared by hand.
    LoadingCtr::sAction = nullptr;
    LoadingCtr::sNextSceneName.clear();
    TimeManager::SetNoticeSource(nullptr);
    FirstStartChain::SetStarter(nullptr);
    engine::Settings::Reset();
    engine::Application::Reset();
    engine::Audio::UseNull();
    UserData::Clear();
}

void StartupFixture::SetUpTestSuite() {
    // GoogleTest calls this once for each test class built on the fixture; the check makes the
    // later classes reuse the first one's server.
    if (!sServer) sServer = std::make_unique<DevServer>();
}

// Called at both ends of a case, so that a manager is neither inherited from an earlier case nor
// left for the next.
void StartupFixture::ResetSingletons() {
    SceneSingleton<AudioManager>::Reset();
    SceneSingleton<DebugDisplay>::Reset();
    SceneSingleton<FadeManager>::Reset();
    SceneSingleton<BlinkManager>::Reset();
}

// The versions come as JSON text and are parsed into the notice, so "[]" means no entries and
// malformed text throws here, before the server is told.
void StartupFixture::ServeNotice(bool maintenance, const std::string& link, const std::string& versions) {
    nlohmann::json notice = {{"f", maintenance},
                             {"t", "メンテナンス中"},
                             {"m", "ただいまメンテナンス中です。"},
                             {"u", link},
                             {"v", nlohmann::json::parse(versions)}};
    Server().Admin("maintenance", notice.dump());
}

// The failures are set on the shared server and last until they are used up or the next SetUp
// clears them, so call this after SetUp or RestartKeepingData.
void StartupFixture::FailRequests(const std::string& path, int times) {
    Server().Admin(
        "inject",
        nlohmann::json{{"path", path}, {"kind", "status"}, {"status", 503}, {"times", times}}.dump());
}

int StartupFixture::CountOf(const std::string& path) const {
    int count = 0;
    for (const auto& request : nlohmann::json::parse(sServer->Admin("requests"))) {
        const std::string target = request.value("target", "");
        // Cuts the query off and compares the whole path: "/a/b?x=1" counts for "/a/b" but not for
        // "/a". Without a '?', find gives npos and substr keeps the full target.
        if (target.substr(0, target.find('?')) == path) ++count;
    }
    return count;
}

// Runs one frame straight away, so the list of scenes has its first entry when this returns.
void StartupFixture::Boot() {
    engine::SceneManager::LoadScene("First");
    StepOne();
}

void StartupFixture::StepOne() {
    Step();
    const std::string& now = engine::SceneManager::GetActiveSceneName();
    // Adds a name only when it differs from the last one: frames in First, First, Opening leave
    // First, Opening. Frames run by other means than StepOne are not recorded, and a scene
    // reloaded straight after itself is not listed twice.
    if (mScenes.empty() || mScenes.back() != now) mScenes.push_back(now);
}

// The player's files are set aside, the engine is torn down and set up, and the files are put back
// before the next Boot reads them. SetUp also empties the scene list, the request log and the
// server's special replies, so those must be set again after this call.
void StartupFixture::RestartKeepingData() {
    namespace fs = std::filesystem;
    // Beside the environment's root, not inside it, so the copy outlasts the teardown of that
    // root.
    const fs::path kept = Env().Root().parent_path() / (Env().Root().filename().string() + "-kept");
    fs::copy(engine::Paths::PersistentDataPath(), kept, fs::copy_options::recursive);
    TearDown();
    SetUp();
    // The path is asked for again because SetUp may have made another folder, and that folder must
    // go first: a rename onto a directory with content fails.
    fs::remove_all(engine::Paths::PersistentDataPath());
    fs::rename(kept, engine::Paths::PersistentDataPath());
    // Read the kept preferences afresh, not the empty ones of the new folder.
    engine::PreferenceStore::Reset();
}

// A frame runs before the first check, so a condition that already holds still costs one frame,
// and a limit of 0 returns false without stepping. With a limit the frames are counted; without
// one the clock on the wall decides.
bool StartupFixture::RunUntil(const std::function<bool()>& done, int limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; limit == UNTIL_SERVER ? std::chrono::steady_clock::now() < deadline : i < limit; ++i) {
        StepOne();
        if (done()) return true;
        // Replies come from the server's own process: give it a moment between frames.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

bool StartupFixture::RunUntilScene(const std::string& scene, int limit) {
    return RunUntil([&] { return engine::SceneManager::GetActiveSceneName() == scene; }, limit);
}

std::vector<std::string> StartupFixture::PlayedSounds() const {
    std::vector<std::string> names;
    for (const auto& played : Null().Played())
        names.push_back(played.name);
    return names;
}

std::vector<std::string> StartupFixture::LoadedSounds() const { return Null().LoadedClips(); }

float StartupFixture::LastSoundVolume() const {
    // -1 means that nothing has been played, which keeps it apart from a sound played at volume 0.
    return Null().Played().empty() ? -1.0f : Null().Played().back().volume;
}

void StartupFixture::ClearPlayedSounds() { Null().ClearPlayed(); }

bool StartupFixture::TextShown(const std::string& text) const {
    return engine::UiHarness::FindByText(text) != nullptr;
}

void StartupFixture::TapText(const std::string& text) { engine::UiHarness::TapText(text); }

} // namespace startuptest
