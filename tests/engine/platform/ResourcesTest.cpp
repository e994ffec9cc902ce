/*
 * Tests how an asset name without an extension becomes a file under one of several roots. The
 * fixture registers two temporary directories, generated before shipped, and the tests fill them
 * through Put. Lookups must respect root order and extension order, stay quiet about missing
 * assets, and refuse with an error any name not in plain relative form.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using engine::Files;
using engine::LogKind;
using engine::Paths;
using engine::Resources;
using engine::testing::LogCapture;
using engine::testing::TempDir;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the generated directory is searched before the shipped one.
        Paths::SetAssetRoots({mGenerated.Path(), mShipped.Path()});
        // These tests only read back what they wrote, so nothing depends on the data reaching the
        // disk. TearDown turns it on again because the switch is shared.
        Files::SetDurableWrites(false);
    }
    void TearDown() override {
        Paths::Reset();
        Files::SetDurableWrites(true);
    }

    // Creates missing parent folders first, so rel may name nested files such as "Texts/a.txt".
    static void Put(const TempDir& root, const std::string& rel, const std::string& text) {
        std::filesystem::path file = root / rel;
        Files::CreateDirectories(file.parent_path());
        Files::WriteAllTextAtomic(file, text);
    }

    TempDir mGenerated;
    TempDir mShipped;
};

} // namespace

TEST_F(ResourcesTest, FindsTheFileWhateverItsKnownExtension) {
    const std::vector<std::string> files = {"Texts/japanese.txt", "Scenes/Title.json", "data/rows.csv",
                                            "Bin/blob.bytes",     "Sprites/icon.png",  "Sprites/photo.jpg",
                                            "Audios/se.wav",      "Audios/bgm.ogg",    "gamedata_ver"};
    // Each file contains its own name, so the loaded text tells which file was found.
    for (const std::string& file : files)
        Put(mShipped, file, file);
    for (const std::string& file : files) {
        // "Texts/japanese.txt" is asked for as "Texts/japanese". "gamedata_ver" has no dot, so
        // find gives npos and substr keeps the whole name, which covers files without an
        // extension.
        std::string asset = file.substr(0, file.find('.'));
        EXPECT_EQ(Resources::LoadText(asset), file) << asset;
        EXPECT_EQ(Resources::Find(asset), mShipped / file);
    }
    Put(mShipped, "gamedata.db", "db");
    EXPECT_EQ(Resources::LoadText("gamedata.db"), "db") << "a full file name is found as written";
}

TEST_F(ResourcesTest, EarlierRootWinsAndExtensionOrderDecidesWithinARoot) {
    Put(mShipped, "Texts/a.txt", "shipped");
    Put(mGenerated, "Texts/a.txt", "generated");
    Put(mShipped, "Texts/b.txt", "only shipped");
    // The .json file is written first, yet .txt must win: the fixed extension order decides, not
    // age or directory order.
    Put(mShipped, "Texts/c.json", "json");
    Put(mShipped, "Texts/c.txt", "txt");
    EXPECT_EQ(Resources::LoadText("Texts/a"), "generated");
    EXPECT_EQ(Resources::LoadText("Texts/b"), "only shipped");
    EXPECT_EQ(Resources::LoadText("Texts/c"), "txt");
}

TEST_F(ResourcesTest, MissingAssetIsNothingAndQuiet) {
    Files::CreateDirectories(mShipped / "Texts" / "dir");
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Texts/none").has_value());
    EXPECT_FALSE(Resources::LoadBytes("Texts/none").has_value());
    EXPECT_FALSE(Resources::LoadBytes("Texts/dir").has_value()) << "a directory is not an asset";
    EXPECT_FALSE(Resources::Exists("Texts/none"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheRootsAreRefused) {
    // A file beside the roots that an escaping path would reach.
    Put(mShipped, "Texts/inside.txt", "in");
    // The target really exists, so an empty result for the escaping names means refusal and not
    // just a missing file.
    Files::WriteAllTextAtomic(
        mShipped.Path().parent_path() / (mShipped.Path().filename().string() + "-secret.txt"), "s");
    const std::string escape = "../" + mShipped.Path().filename().string() + "-secret";
    // Form alone decides. "Texts/../Texts/inside" would lead back to an existing asset and is
    // still refused, as are empty, "." and ".." segments, absolute paths, backslashes and control
    // characters. The explicit length 14 keeps the zero byte and the x after it, where a plain
    // literal would end at the zero.
    const std::vector<std::string> refused = {
        escape,
        "Texts/../../" + mShipped.Path().filename().string() + "-secret",
        "Texts/../Texts/inside",
        (mShipped / "Texts/inside").string(),
        "",
        "/",
        "Texts//inside",
        "Texts/./inside",
        "./Texts/inside",
        "Texts/inside/",
        "Texts\\inside",
        std::string("Texts/inside\0x", 14),
        "Texts/in\nside",
    };
    for (const std::string& path : refused) {
        LogCapture log;
        EXPECT_FALSE(Resources::IsValidAssetPath(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_FALSE(Resources::LoadBytes(path).has_value()) << path;
        // Three calls leave two errors, which fits one for each load and none for the bare check.
        EXPECT_EQ(log.Count(LogKind::Error), 2) << path;
    }
    // This file lies beside the temporary directory, not in it, so it is removed by hand. The loop
    // uses EXPECT, not ASSERT, so a failure there still reaches this line.
    std::filesystem::remove(mShipped.Path().parent_path() /
                            (mShipped.Path().filename().string() + "-secret.txt"));
    EXPECT_TRUE(Resources::IsValidAssetPath("Texts/Tutorial/tutorial_1"));
    // Dots within a name are fine; only a segment that is exactly "." or ".." is refused.
    EXPECT_TRUE(Resources::IsValidAssetPath("a..b/c.d"));
}

TEST_F(ResourcesTest, TextDropsAByteOrderMarkButBytesKeepIt) {
    Put(mShipped, "Texts/bom.txt", "\xEF\xBB\xBFKEY\ttext");
    EXPECT_EQ(Resources::LoadText("Texts/bom"), "KEY\ttext");
    auto bytes = Resources::LoadBytes("Texts/bom");
    ASSERT_TRUE(bytes.has_value());
    // Three bytes of mark, three of KEY, one tab and four of text make 11.
    EXPECT_EQ(bytes->size(), 11u);
    EXPECT_EQ((*bytes)[0], 0xEF);
}
