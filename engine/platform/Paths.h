#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where the game finds its shipped assets and keeps its own files. Set once at start-up from the
// command line (or by a test fixture, to temporary folders); nothing here creates directories.
class Paths {
public:
    // The game's folder name under the user's data folder and under share/ when installed.
    static std::string GameDirectoryName();

    // Read-only roots of shipped assets, searched in order, so generated assets can sit over the
    // hand-written ones. Unset: see DefaultAssetRoots.
    static std::vector<std::filesystem::path> AssetRoots();
    static void SetAssetRoots(std::vector<std::filesystem::path> roots);
    // The assets beside the executable: "<dir>/assets" in a build tree, else
    // "<dir>/../share/<game>/assets" of an installed layout (the first that exists; the first
    // when neither does). A development build adds its build tree's and source tree's assets.
    static std::vector<std::filesystem::path> DefaultAssetRoots(const std::filesystem::path& executableDir);
    // The folder of the running program.
    static std::filesystem::path ExecutableDirectory();

    // Where the player's files live unless --data-dir says otherwise: $XDG_DATA_HOME/<game>,
    // or ~/.local/share/<game> when that variable is unset, empty or not absolute.
    static std::filesystem::path UserDataRoot(const char* xdgDataHome, const char* home);

    // The app's persistent data directory: working database, backups, screenshots, preferences.
    // Unset: <user data root>/data.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // The app's private files directory: keyed save-data files. Unset: "files" under the user
    // data root, or under the data directory given by --data-dir.
    static std::filesystem::path PrivateFilesPath();
    static void SetPrivateFilesPath(std::filesystem::path path);

    // Consumes "--assets=DIR" (repeatable; the first given is searched first), "--data-dir=DIR"
    // and "--files-dir=DIR"; returns the other arguments in order.
    static std::vector<std::string> ApplyArguments(const std::vector<std::string>& args);
    // One line per option above, for the game's --help.
    static const char* ArgumentsHelp();

    // Back to the defaults; for test fixtures.
    static void Reset();
};

} // namespace engine
