/*
 * Checks how asset roots and writable directories are chosen: from the executable's place, from
 * the environment, from setters and from command line options. Mostly a table of cases is run
 * against real directories or plain strings. The chosen paths are static state shared by the whole
 * program, so tests call Reset before reading defaults and the fixture calls it again afterwards.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/engine/platform/TempDir.h"

using engine::Paths;
using engine::testing::TempDir;
using Path = std::filesystem::path;

namespace {

// Reset runs after each test, even a failed one, so overridden paths do not reach the next.
class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::Reset(); }
};

} // namespace

TEST_F(PathsTest, DefaultAssetRootsAreFoundBesideTheExecutable) {
    TempDir dir;
    const Path share = Path("share") / Paths::GameDirectoryName() / "assets";
    struct Case {
        const char* layout;
        std::vector<Path> folders;
        Path exeDir;
        Path expected;
    };
    // Each case uses its own top folder (build, usr, both, bare), so directories made for one
    // cannot satisfy another. With neither layout present, the folder beside the executable is
    // still returned although it does not exist.
    const std::vector<Case> cases = {
        {"build tree", {"build/assets"}, "build", "build/assets"},
        {"installed", {"usr/bin", "usr" / share}, "usr/bin", "usr" / share},
        {"both: the one beside wins", {"both/bin/assets", "both" / share}, "both/bin", "both/bin/assets"},
        {"neither", {"bare/bin"}, "bare/bin", "bare/bin/assets"},
    };
    for (const Case& c : cases) {
        for (const Path& folder : c.folders)
            std::filesystem::create_directories(dir / folder);
        const std::vector<Path> roots = Paths::DefaultAssetRoots(dir / c.exeDir);
        // Has to stop the test here: front() and begin() + 1 below are undefined on an empty
        // vector.
        ASSERT_FALSE(roots.empty()) << c.layout;
        EXPECT_EQ(roots.front(), dir / c.expected) << c.layout;
        // This program is a development build: the trees come after, as fallbacks.
        EXPECT_EQ(std::vector<Path>(roots.begin() + 1, roots.end()),
                  (std::vector<Path>{Path(GAME_BUILD_DIR) / "assets", Path(GAME_SOURCE_DIR) / "assets"}))
            << c.layout;
    }
    // This test program sits at the top of the build tree, beside the built assets.
    Paths::Reset();
    // Two roots, not three: the folder beside the executable is also the build tree fallback, and
    // it is listed once.
    EXPECT_EQ(Paths::AssetRoots(),
              (std::vector<Path>{Path(GAME_BUILD_DIR) / "assets", Path(GAME_SOURCE_DIR) / "assets"}));
}

TEST_F(PathsTest, PlayerDataFollowsXdgDataHomeElseHome) {
    const Path name = Paths::GameDirectoryName();
    struct Case {
        const char* xdg;
        const char* home;
        Path expected;
    };
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/p", Path("/xdg/data") / name},
        {nullptr, "/home/p", Path("/home/p/.local/share") / name},
        {"", "/home/p", Path("/home/p/.local/share") / name},
        // Relative values are not valid base directories.
        {"relative/data", "/home/p", Path("/home/p/.local/share") / name},
    };
    // UserDataRoot gets both values as arguments, so these cases leave the real environment alone.
    // A null xdg is replaced in the message because streaming a null char pointer is undefined.
    for (const Case& c : cases) {
        EXPECT_EQ(Paths::UserDataRoot(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }

    TempDir xdg;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. The optional keeps an
    // unset variable apart from an empty one, so the right state is put back below.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", xdg.Path().c_str(), 1);
    // Drops paths set earlier, so the two getters below answer from the new variable.
    Paths::Reset();
    EXPECT_EQ(Paths::PersistentDataPath(), xdg / name / "data");
    EXPECT_EQ(Paths::PrivateFilesPath(), xdg / name / "files");
    if (previous) {
        ::setenv("XDG_DATA_HOME", previous->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(PathsTest, SettersReplaceDefaultsUntilReset) {
    Paths::SetAssetRoots({"/a", "/b"});
    Paths::SetPersistentDataPath("/data");
    Paths::SetPrivateFilesPath("/files");
    EXPECT_EQ(Paths::AssetRoots(), (std::vector<Path>{"/a", "/b"}));
    EXPECT_EQ(Paths::PersistentDataPath(), Path("/data"));
    EXPECT_EQ(Paths::PrivateFilesPath(), Path("/files"));
    Paths::Reset();
    // Real defaults depend on the user's environment, so only their difference from the set values
    // and from each other is checked.
    EXPECT_NE(Paths::PersistentDataPath(), Path("/data"));
    EXPECT_NE(Paths::PersistentDataPath(), Paths::PrivateFilesPath());
}

TEST_F(PathsTest, ApplyArgumentsTakesPathOptionsAndReturnsTheRest) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rest;
        std::vector<Path> roots;
        Path data;
        Path files;
    };
    Paths::Reset();
    // Defaults vary by machine, so they are read once and reused as the expected values for
    // options a case does not give.
    const std::vector<Path> defaults = Paths::AssetRoots();
    const Path defaultData = Paths::PersistentDataPath();
    const Path defaultFiles = Paths::PrivateFilesPath();
    // Repeated --assets options replace the default roots and keep their order: /gen, then /src.
    // The directories are not symmetric: --data-dir=/d also moves the files to /d/files, while
    // --files-dir=/f leaves the data directory alone.
    const std::vector<Case> cases = {
        {{}, {}, defaults, defaultData, defaultFiles},
        {{"--headless", "x"}, {"--headless", "x"}, defaults, defaultData, defaultFiles},
        {{"--assets=/gen", "--headless", "--assets=/src"},
         {"--headless"},
         {"/gen", "/src"},
         defaultData,
         defaultFiles},
        {{"--data-dir=/d", "--files-dir=/f"}, {}, defaults, "/d", "/f"},
        // A data directory alone takes the save-data files too.
        {{"--data-dir=/d"}, {}, defaults, "/d", "/d/files"},
        {{"--files-dir=/f"}, {}, defaults, defaultData, "/f"},
        // An option without a value is not a path option; it is passed on.
        {{"--data-dir=", "--assets"}, {"--data-dir=", "--assets"}, defaults, defaultData, defaultFiles},
    };
    for (const Case& c : cases) {
        // Without this, options from the previous case would still be in force.
        Paths::Reset();
        EXPECT_EQ(Paths::ApplyArguments(c.args), c.rest);
        EXPECT_EQ(Paths::AssetRoots(), c.roots);
        EXPECT_EQ(Paths::PersistentDataPath(), c.data);
        EXPECT_EQ(Paths::PrivateFilesPath(), c.files);
    }
}
