// The game's start-up from its first scene against the development game server on loopback.
#include "app/startup/StartupComponents.h"
#include "menu/mainmenu/MainMenuInstall.h"
#include "data/MyDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/image/Bitmap.h"
#include "engine/platform/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "foundation/AudioManager.h"
#include "foundation/BlinkManager.h"
#include "foundation/FadeManager.h"
#include "foundation/SceneSingleton.h"
#include "server/GameServer.h"
#include "tests/data/start/StartFixture.h"
#include "ui/DebugDisplay.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The development server in this process, on a free loopback port, over a fresh state folder.
class LocalServer {
public:
    explicit LocalServer(const fs::path& stateDir) : mServer(stateDir) {
        mPort = mServer.Bind(0);
        if (mPort < 0) throw std::runtime_error("the development server cannot bind");
        mThread = std::thread([this] { mServer.Run(); });
    }
    ~LocalServer() {
        mServer.Stop();
        mThread.join();
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/"; }

private:
    devserver::GameServer mServer;
    int mPort = -1;
    std::thread mThread;
};

// A player's folders on the ordinary disk, with the shipped assets of this build.
class PlayerDir {
public:
    PlayerDir() {
        std::string pattern = (fs::temp_directory_path() / "startup-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        mRoot = pattern;
        fs::create_directories(Data());
        fs::create_directories(mRoot / "files");
    }
    ~PlayerDir() {
        std::error_code ignored;
        fs::remove_all(mRoot, ignored);
    }
    fs::path Data() const { return mRoot / "data"; }
    fs::path Root() const { return mRoot; }

private:
    fs::path mRoot;
};

// One launch of the game: paths, settings, services, an engine and the first scene requested.
class Launch {
public:
    Launch(const PlayerDir& dir, const std::string& serverUrl) {
        engine::Paths::Reset();
        engine::Paths::SetPersistentDataPath(dir.Data());
        engine::Paths::SetPrivateFilesPath(dir.Root() / "files");
        engine::PreferenceStore::Reset();
        engine::Settings::SetForTest({{"serverBaseUrl", serverUrl},
                                      {"storePageUrl", "http://127.0.0.1/store"},
                                      {"saveDataKey", "abcdefghijklmnopqrstuvwxyz012345"},
                                      {"saveDataIv", "abcdefghijklmnop"}});
        engine::Application::SetSystemLanguageOverride(engine::Application::LANGUAGE_JAPANESE);
        engine::Debug::SetConsoleEcho(std::getenv("STARTUP_BENCH_LOG") != nullptr);
        SceneSingleton<AudioManager>::Reset();
        SceneSingleton<DebugDisplay>::Reset();
        SceneSingleton<FadeManager>::Reset();
        SceneSingleton<BlinkManager>::Reset();
        MyDatabase::Instance().CloseTables();
        RegisterStartupComponents();
        InstallMainMenu();
        mEngine = std::make_unique<engine::Engine>();
        engine::SceneManager::LoadScene("First");
    }
    ~Launch() {
        mEngine.reset();
        MyDatabase::Instance().CloseTables();
        engine::Debug::SetConsoleEcho(true);
    }
    // One frame as the window runs it: the step, then the drawing.
    double Frame() {
        const Clock::time_point begin = Clock::now();
        mEngine->Step(engine::FrontEnd::FRAME_SECONDS);
        engine::UiRenderer::Render(mFrame);
        return Milliseconds(Clock::now() - begin);
    }
    double StepOnly() {
        const Clock::time_point begin = Clock::now();
        mEngine->Step(engine::FrontEnd::FRAME_SECONDS);
        return Milliseconds(Clock::now() - begin);
    }
    static const std::string& Scene() { return engine::SceneManager::GetActiveSceneName(); }

private:
    std::unique_ptr<engine::Engine> mEngine;
    engine::Bitmap mFrame{engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT};
};

// From the engine's creation to the first scene's first drawn frame, in this process.
void BM_FirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        PlayerDir dir;
        const Clock::time_point begin = Clock::now();
        Launch launch(dir, "http://127.0.0.1:9/");
        launch.Frame();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}
BENCHMARK(BM_FirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole process: exec of the game, its first frame drawn headless, and its exit.
void BM_ProcessToFirstFrame(benchmark::State& state) {
    const fs::path game = fs::path(GAME_BUILD_DIR) / "game";
    PlayerDir dir;
    std::ofstream(dir.Data() / "settings.json") << R"({"serverBaseUrl": "http://127.0.0.1:9/"})";
    const std::string command = "'" + game.string() + "' --headless --frames=1 --data-dir='" +
                                dir.Data().string() + "' --files-dir='" + (dir.Root() / "files").string() +
                                "' --language=Japanese >/dev/null 2>&1";
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}
BENCHMARK(BM_ProcessToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The first scene's own work on a fresh install (texts, sounds, sound settings, the database
// copied in): the frames' step time from the first scene's load until the second scene, so the
// time spent waiting for the server's reply between frames is left out.
void BM_FirstSceneWork(benchmark::State& state) {
    PlayerDir serverState;
    LocalServer server(serverState.Root());
    double longest = 0.0;
    for (auto _ : state) {
        PlayerDir dir;
        Launch launch(dir, server.BaseUrl());
        double work = 0.0;
        int frames = 0;
        while (Launch::Scene() != "Second" && frames < 2000) {
            const double frame = launch.StepOnly();
            work += frame;
            longest = std::max(longest, frame);
            ++frames;
            if (frame < 1.0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (Launch::Scene() != "Second") {
            state.SkipWithError("the first scene did not finish");
            break;
        }
        state.SetIterationTime(work / 1000.0);
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_FirstSceneWork)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A whole start-up, first scene to main menu, of a player whose 5,000 equipment items move into a
// newer shipped database: the longest frame (step and drawing) on the way.
void BM_StartupWithLargeMigration(benchmark::State& state) {
    PlayerDir serverState;
    LocalServer server(serverState.Root());
    const fs::path shipped = engine::Paths::AssetRoots().front() / "gamedata.db";
    const int shippedVersion = std::stoi(
        engine::Files::ReadAllText(engine::Paths::AssetRoots().front() / "gamedata_ver.txt").value());
    PlayerDir source;
    dbstart::PlayerRows rows = dbstart::MakePlayerRows(5000, 0, 0);
    for (EquipItemTransactionData& item : rows.equip) {
        // Option lists as the game stores them: dotted option ids and values.
        item.optionIds = "1.2";
        item.optionValues = "12.7";
    }
    dbstart::MakeOldDatabase(source.Data() / "gamedata.db", shipped, rows);
    double longest = 0.0;
    int frames = 0;
    for (auto _ : state) {
        PlayerDir dir;
        fs::copy_file(source.Data() / "gamedata.db", dir.Data() / "gamedata.db");
        dbstart::SetPreferences(dir.Data(), shippedVersion - 1, false);
        Launch launch(dir, server.BaseUrl());
        const Clock::time_point begin = Clock::now();
        double runLongest = 0.0;
        frames = 0;
        while (Launch::Scene() != "MainMenu" && frames < 3000) {
            runLongest = std::max(runLongest, launch.Frame());
            ++frames;
            if (Launch::Scene() == "Opening" || Launch::Scene() == "Title") {
                // The player taps through the opening and the title.
                engine::UiHarness::Tap(engine::Vector2{360, 640});
            }
        }
        if (Launch::Scene() != "MainMenu") {
            state.SkipWithError(("the start-up stopped in " + Launch::Scene()).c_str());
            break;
        }
        longest = std::max(longest, runLongest);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupWithLargeMigration)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
