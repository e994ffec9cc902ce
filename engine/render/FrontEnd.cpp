#include "engine/render/FrontEnd.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiTree.h"

#include <chrono>
#include <exception>
#include <thread>

namespace engine {

int FrontEnd::RunHeadless(Engine& engine, int frames, const std::string& screenshotPath) {
    UiTree::EnsureWidgetsRegistered();
    for (int i = 0; (frames < 0 || i < frames) && !Application::IsQuitRequested(); ++i) {
        engine.Step(FRAME_SECONDS);
    }
    if (!screenshotPath.empty()) {
        try {
            UiRenderer::SaveScreenshot(screenshotPath);
        } catch (const std::exception& e) {
            Debug::LogException(e, "saving the screenshot");
            return 1;
        }
    }
    return 0;
}

int FrontEnd::RunWindow(Engine& engine, const std::string& title) {
    UiTree::EnsureWidgetsRegistered();
    // Half the canvas: fits a laptop screen; the window can be resized and the frame follows.
    Window window(title, UiRenderer::WIDTH / 2, UiRenderer::HEIGHT / 2);
    Bitmap frame(UiRenderer::WIDTH, UiRenderer::HEIGHT);
    using Clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / FRAMES_PER_SECOND));
    auto next = Clock::now();
    while (!Application::IsQuitRequested()) {
        if (!window.PumpEvents()) {
            break;
        }
        if (window.IsMinimized()) {
            // A paused app does not advance; wake now and then to notice the restore.
            window.WaitForEvent(100);
            next = Clock::now();
            continue;
        }
        engine.Step(FRAME_SECONDS);
        UiRenderer::Render(frame);
        window.Present(frame);
        next += frameLength;
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else if (now - next > frameLength * 5) {
            // Far behind (a stall): start the schedule afresh instead of racing to catch up.
            next = now;
        }
    }
    return 0;
}

} // namespace engine
