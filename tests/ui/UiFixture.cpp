#include "tests/ui/UiFixture.h"

#include <filesystem>

#include "engine/render/UiRenderer.h"

namespace uitest {

void UiFixture::Screenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
}

} // namespace uitest
