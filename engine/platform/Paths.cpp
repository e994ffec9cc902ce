#include "engine/platform/Paths.h"

#include <mutex>
#include <optional>
#include <string_view>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::vector<std::filesystem::path>> assetRoots;
    std::optional<std::filesystem::path> persistentData;
    std::optional<std::filesystem::path> privateFiles;
};

State& GetState() {
    static State state;
    return state;
}

std::vector<std::filesystem::path> DefaultAssetRoots() {
    return {std::filesystem::path(GAME_BUILD_DIR) / "assets",
            std::filesystem::path(GAME_SOURCE_DIR) / "assets"};
}

// A run from the build tree keeps its state beside the build, never in a shared place.
std::filesystem::path DefaultUserRoot() { return std::filesystem::path(GAME_BUILD_DIR) / "userdata"; }

bool TakeValue(std::string_view arg, std::string_view option, std::filesystem::path& out) {
    if (arg.size() <= option.size() || arg.substr(0, option.size()) != option) return false;
    out = std::filesystem::path(std::string(arg.substr(option.size())));
    return true;
}

} // namespace

std::vector<std::filesystem::path> Paths::AssetRoots() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.assetRoots ? *s.assetRoots : DefaultAssetRoots();
}

void Paths::SetAssetRoots(std::vector<std::filesystem::path> roots) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.assetRoots = std::move(roots);
}

std::filesystem::path Paths::PersistentDataPath() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.persistentData ? *s.persistentData : DefaultUserRoot() / "data";
}

void Paths::SetPersistentDataPath(std::filesystem::path path) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.persistentData = std::move(path);
}

std::filesystem::path Paths::PrivateFilesPath() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.privateFiles ? *s.privateFiles : DefaultUserRoot() / "files";
}

void Paths::SetPrivateFilesPath(std::filesystem::path path) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.privateFiles = std::move(path);
}

std::vector<std::string> Paths::ApplyArguments(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::vector<std::filesystem::path> roots;
    for (const std::string& arg : args) {
        std::filesystem::path value;
        if (TakeValue(arg, "--assets=", value)) {
            roots.push_back(std::move(value));
        } else if (TakeValue(arg, "--data-dir=", value)) {
            SetPersistentDataPath(std::move(value));
        } else if (TakeValue(arg, "--files-dir=", value)) {
            SetPrivateFilesPath(std::move(value));
        } else {
            rest.push_back(arg);
        }
    }
    if (!roots.empty()) SetAssetRoots(std::move(roots));
    return rest;
}

void Paths::Reset() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.assetRoots.reset();
    s.persistentData.reset();
    s.privateFiles.reset();
}

} // namespace engine
