/*
 * Works out the folders for shipped assets, player data and save files, and lets the command line
 * or a caller override each of them. The overrides sit in one mutex-guarded state, where an empty
 * optional means that the default applies. Defaults come from the program's own location for
 * assets and from the environment or user database for the player's files. ApplyArguments should
 * run before other code asks for a path, since paths already handed out are copies and don't
 * change.
 */
#include "engine/platform/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::vector<std::filesystem::path>> assetRoots;
    std::optional<std::filesystem::path> persistentData;
    std::optional<std::filesystem::path> privateFiles;
};

// The state is built on first use, so static initialisers elsewhere can call Paths whatever order
// they run in.
State& GetState() {
    static State state;
    return state;
}

// Tries an absolute `home`, then the user database, then the temporary folder, so a relative or
// empty HOME is passed over.
std::filesystem::path HomeDirectory(const char* home) {
    if (home != nullptr && home[0] == '/') return home;
    // A service started without HOME still has an entry in the user database.
    std::vector<char> buffer(16384);
    // The strings of `entry` point into `buffer`, so pw_dir must be copied into the returned path
    // before this function ends. getpwuid_r also returns 0 when the user has no entry, and only
    // `found` staying null tells that apart.
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return std::filesystem::temp_directory_path();
}

std::filesystem::path DefaultUserRoot() {
    return Paths::UserDataRoot(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}
// Matches only an option with a non-empty value: "--assets=" alone gives false, so ApplyArguments
// passes it on with the unknown arguments. `out` is written only on a match.
bool TakeValue(std::string_view arg, std::string_view option, std::filesystem::path& out) {
    if (arg.size() <= option.size() || arg.substr(0, option.size()) != option) return false;
    out = std::filesystem::path(std::string(arg.substr(option.size())));
    return true;
}

} // namespace

std::string Paths::GameDirectoryName() { return GAME_DIRECTORY_NAME; }

std::vector<std::filesystem::path> Paths::DefaultAssetRoots(const std::filesystem::path& executableDir) {
    const std::filesystem::path beside = executableDir / "assets";
    const std::filesystem::path installed =
        executableDir.parent_path() / "share" / GAME_DIRECTORY_NAME / "assets";
    // The error_code overloads don't throw, so a folder that can't be examined counts as absent.
    // For a program in /opt/game/bin the installed candidate lies under /opt/game/share.
    std::error_code ec;
    std::vector<std::filesystem::path> roots{
        !std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec) ? installed
                                                                                                   : beside};
#ifdef GAME_DEVELOPMENT_BUILD
    // Programs that do not sit at the top of the build tree (benchmarks, tools) and the
    // hand-written assets that the build does not copy.
    for (std::filesystem::path dev : {std::filesystem::path(GAME_BUILD_DIR) / "assets",
                                      std::filesystem::path(GAME_SOURCE_DIR) / "assets"}) {
        // A program at the top of the build tree already has that folder as its first root, so it
        // isn't searched twice.
        if (std::find(roots.begin(), roots.end(), dev) == roots.end()) roots.push_back(std::move(dev));
    }
#endif
    return roots;
}

std::filesystem::path Paths::ExecutableDirectory() {
    std::error_code ec;
    // On Linux this link points to the running binary, whatever the working directory or argv[0].
    // If it can't be read, the working directory is used.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path Paths::UserDataRoot(const char* xdgDataHome, const char* home) {
    // Relative values are invalid by the base-directory rules and are ignored.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::filesystem::path(xdgDataHome) / GAME_DIRECTORY_NAME;
    return HomeDirectory(home) / ".local" / "share" / GAME_DIRECTORY_NAME;
}

std::vector<std::filesystem::path> Paths::AssetRoots() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // The default is worked out once and kept, unlike the two data paths below, which are derived
    // again on each call while unset. The mutex isn't recursive, so nothing called here may lock
    // it again.
    if (!s.assetRoots) s.assetRoots = DefaultAssetRoots(ExecutableDirectory());
    return *s.assetRoots;
}

void Paths::SetAssetRoots(std::vector<std::filesystem::path> roots) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // An empty list still counts as set: AssetRoots then returns no roots instead of the defaults.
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
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> files;
    // Values are only collected in this loop, so the order of different options doesn't matter.
    // When --data-dir or --files-dir is repeated, the last one wins.
    for (const std::string& arg : args) {
        std::filesystem::path value;
        if (TakeValue(arg, "--assets=", value)) {
            roots.push_back(std::move(value));
        } else if (TakeValue(arg, "--data-dir=", value)) {
            data = std::move(value);
        } else if (TakeValue(arg, "--files-dir=", value)) {
            files = std::move(value);
        } else {
            rest.push_back(arg);
        }
    }
    if (!roots.empty()) SetAssetRoots(std::move(roots));
    // A data directory given alone keeps all of the player's files, so none land in the default.
    if (data && !files) files = *data / "files";
    // Must follow the line that derives `files`, because `data` is moved from here. With
    // --data-dir=/tmp/p alone, the two paths become /tmp/p and /tmp/p/files.
    if (data) SetPersistentDataPath(std::move(*data));
    if (files) SetPrivateFilesPath(std::move(*files));
    return rest;
}

const char* Paths::ArgumentsHelp() {
    return "  --assets=DIR      search DIR for shipped assets (repeatable, first given first)\n"
           "  --data-dir=DIR    keep the player's data in DIR instead of the user data folder\n"
           "  --files-dir=DIR   keep the save-data files in DIR (default: files/ in the --data-dir\n"
           "                    folder, or in the user data folder)\n";
}

void Paths::Reset() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.assetRoots.reset();
    s.persistentData.reset();
    s.privateFiles.reset();
}

} // namespace engine
