#include "app/startup/StartupComponents.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/FrontEnd.h"
#include "engine/render/Window.h"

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

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    try {
        for (const std::string& arg : engine::Paths::ApplyArguments(args)) {
            std::string value;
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
            } else {
                std::fprintf(stderr,
                             "unknown argument %s\n"
                             "usage: game [--headless [--frames=N] [--screenshot=PATH]] [--scene=NAME] "
                             "[--language=Japanese|English|Korean|Chinese] [--settings=FILE] [--assets=DIR] "
                             "[--data-dir=DIR] [--files-dir=DIR]\n",
                             arg.c_str());
                return 2;
            }
        }
        if (!options.headless && !engine::Window::IsDisplayAvailable()) {
            std::fprintf(stderr, "no display here; use --headless\n");
            return 1;
        }
        // Before the first scene wakes, so its sound manager loads into the device. Headless runs
        // keep the recording null back-end; so does a window on a machine without a sound device.
        if (!options.headless) engine::Audio::OpenDevice();
        // The deployment settings sit with the player's data unless a file is named.
        engine::Settings::Load(options.settings.empty()
                                   ? engine::Paths::PersistentDataPath() / "settings.json"
                                   : std::filesystem::path(options.settings));
        RegisterStartupComponents();
        engine::Engine engine;
        engine::SceneManager::LoadScene(options.scene);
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
