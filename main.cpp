#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Paths.h"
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
};

bool TakeValue(const std::string& arg, const char* prefix, std::string& out) {
    const std::string p(prefix);
    if (arg.rfind(p, 0) != 0) {
        return false;
    }
    out = arg.substr(p.size());
    return true;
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
            } else {
                std::fprintf(stderr,
                             "unknown argument %s\n"
                             "usage: game [--headless [--frames=N] [--screenshot=PATH]] [--scene=NAME] "
                             "[--assets=DIR] [--data-dir=DIR] [--files-dir=DIR]\n",
                             arg.c_str());
                return 2;
            }
        }
        engine::Engine engine;
        engine::SceneManager::LoadScene(options.scene);
        if (options.headless) {
            return engine::FrontEnd::RunHeadless(engine, options.frames, options.screenshot);
        }
        if (!engine::Window::IsDisplayAvailable()) {
            std::fprintf(stderr, "no display here; use --headless\n");
            return 1;
        }
        return engine::FrontEnd::RunWindow(engine, "ダンジョン・オートクロニクル");
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "start-up");
        return 1;
    }
}
