/*
 * Checks how the window turns SDL input into engine input. The first test covers the pure
 * coordinate conversion in both directions. The fixture then creates an engine, a scene and a
 * window; its tests queue made-up SDL events, and nothing reacts to them until PumpEvents is
 * called. Its return value tells whether the program should go on.
 */
#include "engine/render/Window.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTree.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(Window, WindowPixelsMapToCanvasUnitsThroughTheLetterbox) {
    // A window size, a pixel in it and the canvas point it stands for. At 1000 × 640 the height
    // limits the scale to 0.5, the picture is 360 wide and starts at (1000 - 360) / 2 = 320, so
    // pixel (320, 640) is the canvas origin.
    struct Case {
        int w, h;
        float px, py;
        float cx, cy;
    };
    const std::vector<Case> cases = {
        {360, 640, 0, 0, 0, 1280},        // half size, exact fit: top-left corner
        {360, 640, 180, 320, 360, 640},   // centre
        {1000, 640, 320, 640, 0, 0},      // wide window: bars left and right of 360 px
        {360, 1000, 180, 180, 360, 1280}, // tall window: bars above and below of 180 px
    };
    for (const Case& c : cases) {
        float x = 0;
        float y = 0;
        Window::WindowToCanvas(c.w, c.h, c.px, c.py, x, y);
        EXPECT_NEAR(x, c.cx, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(y, c.cy, 0.01f) << c.w << "x" << c.h;
        float px = 0;
        float py = 0;
        Window::CanvasToWindow(c.w, c.h, x, y, px, py);
        EXPECT_NEAR(px, c.px, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(py, c.py, 0.01f) << c.w << "x" << c.h;
    }
}

// Runs against SDL's offscreen driver, so it needs no display.
class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        UiTree::EnsureWidgetsRegistered();
        mEngine = std::make_unique<Engine>();
        SceneManager::CreateEmptyScene("WindowTest");
        mWindow = std::make_unique<Window>("test", 360, 640);
    }
    void TearDown() override {
        // The window goes before the engine it was created after, and the driver setting is
        // dropped last.
        mWindow.reset();
        mEngine.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // SDL copies the event into its queue, so the address of the parameter need not outlive the
    // call and callers may reuse their event.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }

    std::unique_ptr<Engine> mEngine;
    std::unique_ptr<Window> mWindow;
};

TEST_F(WindowEvents, MouseClicksReachTheWidgetUnderThePointer) {
    GameObject& button = GameObject::Create("Button");
    button.Rect().SetSizeDelta({200, 100});
    button.AddComponent<Image>();
    int clicks = 0;
    button.AddComponent<Button>().AddClickListener([&] { ++clicks; });
    mWindow->Present(UiRenderer::RenderFrame());

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // The window is half the canvas size, so (180, 320) is canvas (360, 640), the middle of the
    // button.
    e.button.x = 180;
    e.button.y = 320;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    // Outside the button: a canvas point left of it.
    e.type = SDL_MOUSEBUTTONDOWN;
    // Canvas x = 40, while the button starts at 260. The other fields keep their values from the
    // first click.
    e.button.x = 20;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    EXPECT_TRUE(mWindow->PumpEvents());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowEvents, TypedTextGoesToTheFocusedFieldAndMinimisePauses) {
    GameObject& o = GameObject::Create("Field");
    o.AddComponent<Image>();
    InputField& field = o.AddComponent<InputField>();
    field.SetContentType(ContentType::Alphanumeric);
    field.ActivateInputField();
    EXPECT_TRUE(mWindow->PumpEvents());

    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The field accepts letters and digits only, so the hyphen is dropped and "ab1" remains.
    SDL_strlcpy(e.text.text, "ab-1", sizeof e.text.text);
    Push(e);
    // SDL_Event is a union, so it is cleared to keep bytes of the typed text out of the window
    // event's fields.
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(e);
    EXPECT_TRUE(mWindow->PumpEvents());
    EXPECT_EQ(field.GetText(), "ab1");
    EXPECT_TRUE(mWindow->IsMinimized());
    EXPECT_TRUE(mEngine->IsApplicationPaused());

    e.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(e);
    mWindow->PumpEvents();
    EXPECT_FALSE(mEngine->IsApplicationPaused());

    e = SDL_Event{};
    e.type = SDL_QUIT;
    Push(e);
    // A quit event ends the pumping with false and also records the request in Application, which
    // is then reset for later tests.
    EXPECT_FALSE(mWindow->PumpEvents());
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::Reset();
}
