/*
 * Collects full-screen colour fills in one shared list, which a frame pump registered on first use
 * empties.
 */
#include "engine/ui/ScreenOverlay.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::vector<Color>& Fills() {
    static std::vector<Color>* fills = [] {
        Engine::AddFramePump(&ScreenOverlay::Clear);
        return new std::vector<Color>();
    }();
    // The list is never freed, so references to it outlive static destruction.
    return *fills;
}

} // namespace

void ScreenOverlay::FillScreen(Color color) { Fills().push_back(color); }

const std::vector<Color>& ScreenOverlay::FullScreenFills() { return Fills(); }

void ScreenOverlay::Clear() { Fills().clear(); }

} // namespace engine
