#pragma once

#include <string>

namespace engine {

class Engine;

// The frame loop around the engine: a fixed 60 frames per second, each frame stepped with exactly
// 1/60 s, then drawn. The window front-end paces to real time and shows the frames; the headless
// one runs as fast as it can without a display (tests, scripted runs that save screenshots).
class FrontEnd {
public:
    static inline constexpr int FRAMES_PER_SECOND = 60;
    static inline constexpr float FRAME_SECONDS = 1.0f / static_cast<float>(FRAMES_PER_SECOND);

    // Runs until the app quits, or for `frames` frames when that is 0 or more; then saves the last
    // frame as PNG when a path is given. Returns the process exit code.
    static int RunHeadless(Engine& engine, int frames, const std::string& screenshotPath);
    // Runs until the window is closed or the app quits. Returns the process exit code.
    static int RunWindow(Engine& engine, const std::string& title);
};

} // namespace engine
