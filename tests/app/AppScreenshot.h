#pragma once

#include "engine/render/UiRenderer.h"

#include <filesystem>
#include <string>

namespace apptest {

// Saves the current frame under build/screenshots/<name>.png for a person to look at.
inline void Screenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
}

} // namespace apptest
