/*
 * Passes both requests to the engine's Application and returns its answer, through one stateless
 * instance created on first use.
 */
#include "foundation/NativeLauncher.h"

#include "engine/platform/Application.h"

NativeLauncher& NativeLauncher::Instance() {
    static NativeLauncher sInstance;
    return sInstance;
}

bool NativeLauncher::OpenWebPage(std::string_view url) { return engine::Application::OpenUrl(url); }

bool NativeLauncher::OpenDataFolder(const std::filesystem::path& folder) {
    return engine::Application::OpenDataFolder(folder);
}
