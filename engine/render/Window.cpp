/*
 * Puts rendered frames on an SDL window and turns SDL events into engine input. PumpEvents drains
 * the queue through Impl::Handle, which sends pointer events by way of PointerAt to PointerInput,
 * text and keys to the focused InputField, and visibility changes to the engine's pause state;
 * afterwards it matches SDL text input to the focus. Present uploads a canvas-sized bitmap to a
 * single streaming texture and draws it centred between black bars. WindowToCanvas and
 * CanvasToWindow use the same letterbox arithmetic, so clicks and the IME rectangle line up with
 * the picture.
 */
#include "engine/render/Window.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameError.h"
#include "engine/platform/Application.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Owns the SDL handles and the state kept between events. The handles start null, so a constructor
// that throws halfway leaves a state the destructor can still clean up.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool minimized = false;
    bool textInput = false;
    bool open = true;

    // Releases in reverse order of creation, because the texture belongs to the renderer and the
    // renderer draws to the window.
    ~Impl() {
        if (textInput) {
            SDL_StopTextInput();
        }
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Takes a position in window coordinates. The size is read anew for each event, so a resize
    // needs no bookkeeping. A type that is neither a press nor a release counts as a move.
    void PointerAt(float px, float py, Uint32 type) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        float cx = 0.0f;
        float cy = 0.0f;
        WindowToCanvas(w, h, px, py, cx, cy);
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
            PointerInput::Press({cx, cy});
        } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
            PointerInput::Release({cx, cy});
        } else {
            PointerInput::Move({cx, cy});
        }
    }

    // Acts only on a change, so HIDDEN and MINIMIZED arriving together pause the engine once. The
    // pointer is reset in both directions, as a release may happen while the window is out of
    // sight.
    void SetPaused(bool paused) {
        if (minimized == paused) {
            return;
        }
        minimized = paused;
        PointerInput::Reset();
        if (Engine::Exists()) {
            Engine::Get().SetApplicationPaused(paused);
        }
    }

    // Text input (and the IME) runs only while a field has focus, so the keyboard is otherwise free.
    void SyncTextInput() {
        InputField* focused = InputField::GetFocused();
        if (focused != nullptr && !textInput) {
            // The IME's candidate list opens next to the field rather than at a corner of the screen.
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(window, &w, &h);
            // Corners 1 and 3 are opposite corners. Window y grows downwards, so the rectangle
            // gets a positive size when corner 1 is the upper left and corner 3 the lower right.
            const auto corners = focused->GetGameObject().Rect().GetWorldCorners();
            float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
            CanvasToWindow(w, h, corners[1].x, corners[1].y, x0, y0);
            CanvasToWindow(w, h, corners[3].x, corners[3].y, x1, y1);
            SDL_Rect area{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
            SDL_SetTextInputRect(&area);
            SDL_StartTextInput();
            textInput = true;
        } else if (focused == nullptr && textInput) {
            SDL_StopTextInput();
            textInput = false;
        }
    }

    // Takes events from both PumpEvents and WaitForEvent. Clearing open here is what later makes
    // PumpEvents return false.
    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                SetPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN) {
                SetPaused(false);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                open = false;
                Application::Quit();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; their mouse echoes would press twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                PointerAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.type);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                PointerAt(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), e.type);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(window, &w, &h);
            // SDL reports finger positions as fractions of the window, so 0.5 across a window 360
            // wide becomes 180 before PointerAt converts it to canvas units.
            PointerAt(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h), e.type);
            break;
        }
        case SDL_TEXTINPUT:
            if (InputField* field = InputField::GetFocused()) {
                field->TypeText(e.text.text);
            }
            break;
        // Carries the IME's unfinished text; the committed text arrives separately as
        // SDL_TEXTINPUT.
        case SDL_TEXTEDITING:
            if (InputField* field = InputField::GetFocused()) {
                field->SetComposition(e.edit.text);
            }
            break;
        case SDL_KEYDOWN:
            // Printable characters come through SDL_TEXTINPUT, so only keys that edit, submit or
            // paste are handled here; handling letters too would type them twice.
            if (InputField* field = InputField::GetFocused()) {
                const SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_BACKSPACE) {
                    field->Backspace();
                } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                    field->Submit();
                } else if (key == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0) {
                    // SDL hands over an allocated copy of the clipboard, which must be released
                    // with SDL_free once Paste has returned.
                    if (char* clip = SDL_GetClipboardText()) {
                        field->Paste(clip);
                        SDL_free(clip);
                    }
                }
            }
            break;
        default:
            break;
        }
    }
};

// SDL counts subsystem initialisations, so the matching quit undoes only this probe and leaves
// video running for a window that is already open.
bool Window::IsDisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const bool available = SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

// Window, renderer and texture are created in this order because each needs the one before. mImpl
// is already built when a step throws, so its destructor releases whatever exists by then.
Window::Window(const std::string& title, int width, int height) : mImpl(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GameError(std::string("cannot open the display: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    mImpl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (mImpl->window == nullptr) {
        throw GameError(std::string("cannot create the window: ") + SDL_GetError());
    }
    // Index -1 takes the first driver that fits. No flags are passed, so vsync is not requested.
    mImpl->renderer = SDL_CreateRenderer(mImpl->window, -1, 0);
    if (mImpl->renderer == nullptr) {
        throw GameError(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    // SDL reads this hint when a texture is created, so it has to come before SDL_CreateTexture.
    // The value 1 selects linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, four per pixel,
    // which is what the pitch in Present assumes.
    mImpl->texture = SDL_CreateTexture(mImpl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       UiRenderer::WIDTH, UiRenderer::HEIGHT);
    if (mImpl->texture == nullptr) {
        throw GameError(std::string("cannot create the frame texture: ") + SDL_GetError());
    }
    // SDL may turn text input on by itself when video starts on a desktop; stopping it makes the
    // real state agree with textInput being false.
    SDL_StopTextInput();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

bool Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        mImpl->Handle(e);
    }
    // Runs after the queue is empty, so it sees the focus that the whole batch of events left
    // behind.
    mImpl->SyncTextInput();
    return mImpl->open;
}

bool Window::IsMinimized() const { return mImpl->minimized; }

// Handles at most one event and leaves the rest queued for PumpEvents. A close received here is
// still reported, since open stays false.
void Window::WaitForEvent(int timeoutMs) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs) != 0) {
        mImpl->Handle(e);
    }
}

void Window::WindowToCanvas(int windowWidth, int windowHeight, float px, float py, float& cx, float& cy) {
    // A size of zero would give a zero scale and a division by it below.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    const float scale =
        std::min(w / static_cast<float>(UiRenderer::WIDTH), h / static_cast<float>(UiRenderer::HEIGHT));
    const float offsetX = (w - static_cast<float>(UiRenderer::WIDTH) * scale) * 0.5f;
    const float offsetY = (h - static_cast<float>(UiRenderer::HEIGHT) * scale) * 0.5f;
    cx = (px - offsetX) / scale;
    cy = static_cast<float>(UiRenderer::HEIGHT) - (py - offsetY) / scale;
}

// The exact inverse of WindowToCanvas: in the same 1000 by 640 window, canvas (360, 640) goes back
// to pixel (500, 320). A change to the scale or offsets must be made in both.
void Window::CanvasToWindow(int windowWidth, int windowHeight, float cx, float cy, float& px, float& py) {
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    const float scale =
        std::min(w / static_cast<float>(UiRenderer::WIDTH), h / static_cast<float>(UiRenderer::HEIGHT));
    const float offsetX = (w - static_cast<float>(UiRenderer::WIDTH) * scale) * 0.5f;
    const float offsetY = (h - static_cast<float>(UiRenderer::HEIGHT) * scale) * 0.5f;
    px = cx * scale + offsetX;
    py = (static_cast<float>(UiRenderer::HEIGHT) - cy) * scale + offsetY;
}

// The frame must be as large as the canvas, because the null rectangle updates the whole texture
// from its data.
void Window::Present(const Bitmap& frame) {
    SDL_UpdateTexture(mImpl->texture, nullptr, frame.Data(), frame.GetWidth() * 4);
    int outW = 0;
    int outH = 0;
    // The output size is in real pixels, which can exceed the window size on a high-DPI display,
    // so the pointer code's window size would not do here.
    SDL_GetRendererOutputSize(mImpl->renderer, &outW, &outH);
    const float scale = std::min(static_cast<float>(outW) / static_cast<float>(UiRenderer::WIDTH),
                                 static_cast<float>(outH) / static_cast<float>(UiRenderer::HEIGHT));
    SDL_Rect dest;
    dest.w = static_cast<int>(static_cast<float>(UiRenderer::WIDTH) * scale);
    dest.h = static_cast<int>(static_cast<float>(UiRenderer::HEIGHT) * scale);
    dest.x = (outW - dest.w) / 2;
    dest.y = (outH - dest.h) / 2;
    SDL_SetRenderDrawColor(mImpl->renderer, 0, 0, 0, 255);
    // Clearing paints the bars, and is needed every frame because the back buffer's content is not
    // kept after a present.
    SDL_RenderClear(mImpl->renderer);
    SDL_RenderCopy(mImpl->renderer, mImpl->texture, nullptr, &dest);
    SDL_RenderPresent(mImpl->renderer);
}

} // namespace engine
