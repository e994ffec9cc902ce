#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

using engine::Paths;
using Path = std::filesystem::path;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::Reset(); }
};

} // namespace

TEST_F(PathsTest, DefaultAssetRootsLayerBuildOverSource) {
    Paths::Reset();
    EXPECT_EQ(Paths::AssetRoots(),
              (std::vector<Path>{Path(GAME_BUILD_DIR) / "assets", Path(GAME_SOURCE_DIR) / "assets"}));
}

TEST_F(PathsTest, SettersReplaceDefaultsUntilReset) {
    Paths::SetAssetRoots({"/a", "/b"});
    Paths::SetPersistentDataPath("/data");
    Paths::SetPrivateFilesPath("/files");
    EXPECT_EQ(Paths::AssetRoots(), (std::vector<Path>{"/a", "/b"}));
    EXPECT_EQ(Paths::PersistentDataPath(), Path("/data"));
    EXPECT_EQ(Paths::PrivateFilesPath(), Path("/files"));
    Paths::Reset();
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
    const std::vector<Path> defaults = Paths::AssetRoots();
    const Path defaultData = Paths::PersistentDataPath();
    const Path defaultFiles = Paths::PrivateFilesPath();
    const std::vector<Case> cases = {
        {{}, {}, defaults, defaultData, defaultFiles},
        {{"--headless", "x"}, {"--headless", "x"}, defaults, defaultData, defaultFiles},
        {{"--assets=/gen", "--headless", "--assets=/src"},
         {"--headless"},
         {"/gen", "/src"},
         defaultData,
         defaultFiles},
        {{"--data-dir=/d", "--files-dir=/f"}, {}, defaults, "/d", "/f"},
        // An option without a value is not a path option; it is passed on.
        {{"--data-dir=", "--assets"}, {"--data-dir=", "--assets"}, defaults, defaultData, defaultFiles},
    };
    for (const Case& c : cases) {
        Paths::Reset();
        EXPECT_EQ(Paths::ApplyArguments(c.args), c.rest);
        EXPECT_EQ(Paths::AssetRoots(), c.roots);
        EXPECT_EQ(Paths::PersistentDataPath(), c.data);
        EXPECT_EQ(Paths::PrivateFilesPath(), c.files);
    }
}
