#include "app/onboarding/OnboardingInstall.h"
#include "app/startup/StartupComponents.h"
#include "tutorial/TutorialComponents.h"
#include "battle/BattleComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrontEnd.h"
#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "foundation/FadeManager.h"
#include "menu/mainmenu/MainMenuInstall.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string scene = "First";
    std::string settings;
    std::string tourDir;
};

bool TakeValue(const std::string& arg, const char* prefix, std::string& out) {
    const std::string p(prefix);
    if (arg.rfind(p, 0) != 0) {
        return false;
    }
    out = arg.substr(p.size());
    return true;
}

bool IsLanguageName(const std::string& name) {
    for (const char* known : {engine::Application::LANGUAGE_JAPANESE, engine::Application::LANGUAGE_ENGLISH,
                              engine::Application::LANGUAGE_KOREAN, engine::Application::LANGUAGE_CHINESE}) {
        if (name == known) return true;
    }
    return false;
}

// Headless run from the first scene to the title: the last frame of every scene passed, and the
// title (or the scene a first start goes on to) four seconds after the title began, saved as "<n>-<scene>.png" in `dir`. Stops at a quit, or
// after `limit` frames when that is 0 or more.
int RunTour(engine::Engine& engine, const std::filesystem::path& dir, int limit) {
    std::filesystem::create_directories(dir);
    int index = 0;
    engine::Bitmap last(engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT);
    auto save = [&](const std::string& scene) {
        const std::filesystem::path file = dir / (std::to_string(++index) + "-" + scene + ".png");
        engine::ImageCodec::WritePng(last, file.string());
        std::printf("  %s\n", file.c_str());
        std::fflush(stdout);
    };
    // The title's start picture shows once its requests are done; four seconds is ample here. A
    // first start goes on by itself, so the tour ends in whatever scene follows then.
    constexpr int TITLE_FRAMES = 4 * engine::FrontEnd::FRAMES_PER_SECOND;
    std::string scene;
    int titleFrames = 0;
    bool titleReached = false;
    float clearest = 1.0f;
    for (int frame = 0; (limit < 0 || frame < limit) && !engine::Application::IsQuitRequested(); ++frame) {
        engine.Step(engine::FrontEnd::FRAME_SECONDS);
        const std::string& now = engine::SceneManager::GetActiveSceneName();
        if (!scene.empty() && now != scene) {
            save(scene);
            clearest = 1.0f;
        }
        scene = now;
        // A fade's black frames show little of the scene: keep its clearest frame, the latest of those.
        const FadeManager* fader = FadeManager::Instance();
        const float alpha = fader == nullptr ? 0.0f : fader->GetFadeAlpha();
        if (alpha <= clearest) {
            clearest = alpha;
            engine::UiRenderer::Render(last);
        }
        titleReached = titleReached || scene == "Title";
        if (titleReached && ++titleFrames == TITLE_FRAMES) break;
    }
    save(scene);
    return 0;
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: game [options]\n"
                 "  --headless        run without a window\n"
                 "  --frames=N        with --headless: stop after N frames\n"
                 "  --screenshot=PATH with --headless: save the last frame as a PNG\n"
                 "  --scene=NAME      start with scene NAME (default: First)\n"
                 "  --language=NAME   Japanese, English, Korean or Chinese instead of the desktop's locale\n"
                 "  --settings=FILE   deployment settings (default: settings in the data folder)\n"
                 "  --tour=DIR        headless: save the last frame of each scene up to the title in DIR\n"
                 "%s"
                 "  --help            show this and exit\n",
                 engine::Paths::ArgumentsHelp());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    try {
        for (const std::string& arg : engine::Paths::ApplyArguments(args)) {
            std::string value;
            if (arg == "--help" || arg == "-h") {
                PrintUsage(stdout);
                return 0;
            }
            if (arg == "--headless") {
                options.headless = true;
            } else if (TakeValue(arg, "--frames=", value)) {
                options.frames = std::stoi(value);
            } else if (TakeValue(arg, "--screenshot=", value)) {
                options.screenshot = value;
            } else if (TakeValue(arg, "--scene=", value)) {
                options.scene = value;
            } else if (TakeValue(arg, "--language=", value) && IsLanguageName(value)) {
                // Stands in for the desktop's locale, which says nothing about the player's wish.
                engine::Application::SetSystemLanguageOverride(value);
            } else if (TakeValue(arg, "--settings=", value)) {
                options.settings = value;
            } else if (TakeValue(arg, "--tour=", value)) {
                options.headless = true;
                options.tourDir = value;
            } else {
                std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
                PrintUsage(stderr);
                return 2;
            }
        }
        if (!options.headless && !engine::Window::IsDisplayAvailable()) {
            std::fprintf(stderr, "no display here; use --headless\n");
            return 1;
        }
        // Saves cut short by a kill or a power loss leave their temporary files behind.
        engine::Files::RemoveStaleTemporaryFiles(engine::Paths::PersistentDataPath());
        engine::Files::RemoveStaleTemporaryFiles(engine::Paths::PrivateFilesPath());
        // Before the first scene wakes, so its sound manager loads into the device. Headless runs
        // keep the recording null back-end; so does a window on a machine without a sound device.
        if (!options.headless) engine::Audio::OpenDevice();
        // The deployment settings sit with the player's data unless a file is named.
        engine::Settings::Load(options.settings.empty()
                                   ? engine::Paths::PersistentDataPath() / "settings.json"
                                   : std::filesystem::path(options.settings));
        RegisterStartupComponents();
        RegisterBattleComponents();
        RegisterTutorialComponents();
        InstallOnboarding();
        InstallMainMenu();
        engine::Engine engine;
        engine::SceneManager::LoadScene(options.scene);
        if (!options.tourDir.empty()) {
            return RunTour(engine, options.tourDir, options.frames);
        }
        if (options.headless) {
            return engine::FrontEnd::RunHeadless(engine, options.frames, options.screenshot);
        }
        const int code = engine::FrontEnd::RunWindow(engine, "ダンジョン・オートクロニクル");
        engine::Audio::UseNull();
        return code;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "start-up");
        return 1;
    }
}
