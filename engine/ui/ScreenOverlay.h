#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Immediate-mode drawing above every scene: components call it from OnOverlayDraw each frame; what
// they draw shows in that frame's picture, over all scene content, and is gone in the next frame.
// It takes no input: pointer events go on to the scene below.
class ScreenOverlay {
public:
    // A rectangle over the whole canvas in `color` (its alpha is the opacity).
    static void FillScreen(Color color);

    // What was drawn this frame, in order.
    static const std::vector<Color>& FullScreenFills();
    // Forgets what was drawn; the engine does it at the start of every frame.
    static void Clear();
};

} // namespace engine
