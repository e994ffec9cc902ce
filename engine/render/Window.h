#pragma once

#include "engine/image/Bitmap.h"

#include <memory>
#include <string>

namespace engine {

// The desktop window: shows rendered frames scaled to fit (letterboxed), turns mouse and touch
// into canvas pointer events, feeds typed text (through the platform's IME-capable text input) to
// the focused input field, pauses the app while minimised and asks it to quit when closed.
class Window {
public:
    // True when a video display can be opened here.
    static bool IsDisplayAvailable();

    // Throws GameError when the window cannot be created.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event. Returns false once the window has been closed.
    bool PumpEvents();
    bool IsMinimized() const;
    // Blocks until an event arrives or the timeout passes (used while minimised).
    void WaitForEvent(int timeoutMs);
    void Present(const Bitmap& frame);

    // Window pixel to canvas unit (origin lower-left), given the window's current size.
    static void WindowToCanvas(int windowWidth, int windowHeight, float px, float py, float& cx, float& cy);
    static void CanvasToWindow(int windowWidth, int windowHeight, float cx, float cy, float& px, float& py);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace engine
