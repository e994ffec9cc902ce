/*
 * Runs the engine's main loop in its headless and windowed forms and checks the exit code, the
 * frame count and the time that passed. Scenes are set up through static SceneManager calls after
 * an Engine exists, and a run ends either at its frame limit or when Application is asked to quit.
 * Tests that ask for a quit reset Application afterwards.
 */
#include "engine/render/FrontEnd.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/image/ImageCodec.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

TEST(FrontEnd, HeadlessRunStepsFixedFramesAndSavesTheLastOne) {
    Engine engine;
    SceneManager::RegisterScene("FrontEndTest", [] {
        GameObject& o = GameObject::Create("Red");
        // The red image is as large as the 720 × 1280 canvas, so a pixel near the corner is enough
        // to show that the scene was drawn.
        o.Rect().SetSizeDelta({720, 1280});
        o.AddComponent<Image>().SetColor({1, 0, 0, 1});
    });
    SceneManager::LoadScene("FrontEndTest");
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("front_end_test_" + std::to_string(::getpid()));
    const auto shot = dir / "shot.png";
    EXPECT_EQ(FrontEnd::RunHeadless(engine, 3, shot.string()), 0);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_NEAR(Time::TimeSinceStart(), 3.0 / 60.0, 1e-6);
    std::ifstream in(shot, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto frame = ImageCodec::DecodePng(bytes);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->GetPixel(10, 10), (Pixel{255, 0, 0, 255}));
    std::filesystem::remove_all(dir);
    SceneManager::UnregisterScene("FrontEndTest");
}

TEST(FrontEnd, HeadlessRunEndsWhenTheAppQuits) {
    Engine engine;
    SceneManager::CreateEmptyScene("FrontEndQuit");
    // The request is made before the run starts, so the loop must notice it before its first step
    // and leave the frame count at 0.
    Application::Quit();
    EXPECT_EQ(FrontEnd::RunHeadless(engine, -1, ""), 0);
    EXPECT_EQ(Time::FrameCount(), 0);
    Application::Reset();
}

namespace {

// Asks the app to quit once it has seen a number of frames.
class QuitAfterFrames : public Component {
public:
    void Update() override {
        // Equality makes the request go out once, in the sixth update, even if more updates
        // follow.
        if (++mFrames == 6) {
            Application::Quit();
        }
    }
    int mFrames = 0;
};

} // namespace

TEST(FrontEnd, WindowRunPacesToSixtyFramesPerSecondUntilQuit) {
    // SDL reads this variable when its video part starts, so it must be set before RunWindow.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        Engine engine;
        SceneManager::CreateEmptyScene("FrontEndWindow");
        GameObject::Create("Quitter").AddComponent<QuitAfterFrames>();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(FrontEnd::RunWindow(engine, "test"), 0);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(Time::FrameCount(), 6);
        // Six frames at 60 per second take about five frame periods of waiting.
        EXPECT_GE(seconds, 4.0 / 60.0);
        Application::Reset();
    }
    unsetenv("SDL_VIDEODRIVER");
}
