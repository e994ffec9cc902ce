#pragma once

#include "engine/image/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Draws the loaded scenes' UI trees into a canvas-sized picture: roots in draw order, each
// object's image and text, then its children by sibling index; group opacity multiplies down the
// tree and scroll-view viewports clip their content. One canvas unit is one pixel.
// Text is drawn upright even under a rotated parent; images rotate.
class UiRenderer {
public:
    static inline constexpr int WIDTH = 720;
    static inline constexpr int HEIGHT = 1280;
    static inline constexpr Pixel BACKGROUND{0, 0, 0, 255};

    static Bitmap RenderFrame();
    static void Render(Bitmap& target);
    // The frame as PNG bytes (the share feature's screen capture).
    static std::vector<uint8_t> CapturePng();
    static void SaveScreenshot(const std::string& path);
};

} // namespace engine
