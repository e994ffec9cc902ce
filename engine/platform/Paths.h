#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where the game finds its shipped assets and keeps its own files. Set once at start-up from the
// command line (or by a test fixture, to temporary folders); nothing here creates directories.
class Paths {
public:
    // Read-only roots of shipped assets, searched in order, so generated assets in the build tree
    // can sit over the hand-written ones. Unset: GAME_BUILD_DIR/assets, then GAME_SOURCE_DIR/assets.
    static std::vector<std::filesystem::path> AssetRoots();
    static void SetAssetRoots(std::vector<std::filesystem::path> roots);

    // The app's persistent data directory: working database, backups, screenshots, preferences.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // The app's private files directory: keyed save-data files.
    static std::filesystem::path PrivateFilesPath();
    static void SetPrivateFilesPath(std::filesystem::path path);

    // Consumes "--assets=DIR" (repeatable; the first given is searched first), "--data-dir=DIR"
    // and "--files-dir=DIR"; returns the other arguments in order.
    static std::vector<std::string> ApplyArguments(const std::vector<std::string>& args);

    // Back to the defaults; for test fixtures.
    static void Reset();
};

} // namespace engine
