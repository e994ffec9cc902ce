/*
 * Checks how picture ids become asset paths and how those paths become sprites. The path tests
 * compare strings and need no files. The loading tests run on a temporary asset root into which
 * they write PNG files, and for sprite sheets a JSON file as well, before asking for the sprite.
 * The asset roots and the sprite cache are shared by the whole process, so the fixture sets and
 * clears both around each test.
 */
#include "foundation/ResourceManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Paths.h"
#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

namespace fs = std::filesystem;

TEST(ResourceManagerPaths, FollowTheFolderOfEachKind) {
    struct Case {
        std::string path;
        std::string expected;
    };
    // The folder depends on the kind of picture, and so does the file name: class icons put an
    // underscore before the number, rarity icons do not. For the table info icons, a pair without
    // a picture, such as (2, 0), yields the bare folder path with an empty file name.
    const std::vector<Case> cases = {
        {ResourceManager::CharacterFaceIconPath(3), "Sprites/Image/Character/Face/3"},
        {ResourceManager::CharacterFullBadyImagePath(1), "Sprites/Image/Character/FullBady/1"},
        {ResourceManager::SlimeFaceIconPath(2), "Sprites/Image/Slime/2"},
        {ResourceManager::EquipItemIconPath(1203), "Sprites/Icon/Item/Equip/1203"},
        {ResourceManager::SkillChipIconPath(7), "Sprites/Icon/Item/SkillChip/7"},
        {ResourceManager::ItemChipIconPath(12), "Sprites/Icon/Item/ItemChip/12"},
        {ResourceManager::OtherItemIconPath(101), "Sprites/Icon/Item/Other/101"},
        {ResourceManager::TalentIconPath(5), "Sprites/Icon/Item/Talent/5"},
        {ResourceManager::MemberIconPath(1503), "Sprites/Icon/Member/1503"},
        {ResourceManager::EnemyIconPath(40), "Sprites/Icon/Enemy/40"},
        {ResourceManager::NpcIconPath(9), "Sprites/Icon/Npc/9"},
        {ResourceManager::AddStateIconPath(11), "Sprites/Icon/State/11"},
        {ResourceManager::ClassIconPath(2), "Sprites/Icon/Menu/class_2"},
        {ResourceManager::RareRankIconPath(3), "Sprites/Icon/Menu/rare3"},
        {ResourceManager::StageButtonIconPath(true), "Sprites/Icon/Menu/stage"},
        {ResourceManager::StageButtonIconPath(false), "Sprites/Icon/Menu/goback"},
        {ResourceManager::StageThumbnailPath(4501), "Sprites/Image/Dungeon/Thumb/4501"},
        {ResourceManager::StageBackgroundPath(1), "Sprites/Image/Dungeon/Background/1"},
        {ResourceManager::TransparencyImagePath(), "Sprites/Image/one_pixel_transparency"},
        {ResourceManager::MultiItemTableInfoIconPath(0, 0), "Sprites/Icon/Menu/material"},
        {ResourceManager::MultiItemTableInfoIconPath(0, 1), "Sprites/Icon/Menu/nickname"},
        {ResourceManager::MultiItemTableInfoIconPath(1, 0), "Sprites/Icon/Menu/skillcustom"},
        {ResourceManager::MultiItemTableInfoIconPath(1, 1), "Sprites/Icon/Menu/"},
        {ResourceManager::MultiItemTableInfoIconPath(2, 0), "Sprites/Icon/Menu/"},
        {ResourceManager::MultiItemTableInfoIconPath(2, 1), "Sprites/Icon/Menu/"},
        {ResourceManager::MultiItemTableInfoIconPath(3, 0), "Sprites/Icon/Menu/attack"},
        {ResourceManager::MultiItemTableInfoIconPath(3, 1), "Sprites/Icon/Menu/slot"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.path, c.expected);
}

// A temporary asset root with a few pictures in it.
class SpriteRoot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders. This only names the folder; Picture creates it when a test writes
        // its first file.
        mRoot = fs::temp_directory_path() / ("sprites-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::Paths::SetAssetRoots({mRoot});
        // Sprites cached under an earlier root could otherwise answer for paths that this test
        // leaves empty.
        engine::SpriteLibrary::ClearCache();
    }
    void TearDown() override {
        engine::SpriteLibrary::ClearCache();
        engine::Paths::Reset();
        fs::remove_all(mRoot);
        engine::Debug::SetConsoleEcho(true);
    }
    // Writes a blank PNG of the given size. The path has no extension, like the paths the resource
    // manager builds, and missing parent folders are created, so a sheet file can be written next
    // to the picture afterwards.
    void Picture(const std::string& path, int width = 2, int height = 2) {
        fs::create_directories((mRoot / (path + ".png")).parent_path());
        engine::ImageCodec::WritePng(engine::Bitmap(width, height), (mRoot / (path + ".png")).string());
    }
    fs::path mRoot;
};

TEST_F(SpriteRoot, LoadsThePictureAtThePathAndNothingElsewhere) {
    Picture("Sprites/Icon/Item/Equip/1203");
    Picture("Sprites/Icon/Menu/slot");
    EXPECT_NE(ResourceManager::GetEquipItemIcon(1203), nullptr);
    EXPECT_EQ(ResourceManager::GetEquipItemIcon(1204), nullptr);
    EXPECT_NE(ResourceManager::GetMultiItemTableInfoIcon(3, 1), nullptr);
    // Two ways to get nothing: the pair (2, 0) has no file name at all, while (3, 0) names a
    // picture that this test did not write.
    EXPECT_EQ(ResourceManager::GetMultiItemTableInfoIcon(2, 0), nullptr);
    EXPECT_EQ(ResourceManager::GetMultiItemTableInfoIcon(3, 0), nullptr);
}

TEST_F(SpriteRoot, BattleIconIsTheNamedSpriteOfTheChipSheet) {
    EXPECT_EQ(ResourceManager::GetCharacterBattleIcon(), nullptr);
    // The lookup above ran before the picture existed. Clearing the cache makes the next one start
    // from the files, whatever that miss left behind.
    engine::SpriteLibrary::ClearCache();

    // The picture is 8 by 4, so the two 4 by 4 sprites described below lie side by side in it.
    Picture("Sprites/Icon/Character/chip", 8, 4);
    // The sheet description shares the picture's path up to the extension. The stream is a
    // temporary, so the file is flushed and closed at the end of the statement, before the lookup
    // reads it.
    std::ofstream(mRoot / "Sprites/Icon/Character/chip.sheet.json")
        << R"({"sprites": [{"name": "actor_sp000_3", "x": 0, "y": 0, "width": 4, "height": 4},
                          {"name": "actor_sp000_4", "x": 4, "y": 0, "width": 4, "height": 4}]})";
    auto icon = ResourceManager::GetCharacterBattleIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetName(), "actor_sp000_4");
}

// The sheet loads but lacks actor_sp000_4, and the result is null rather than another sprite of
// the sheet or the whole picture.
TEST_F(SpriteRoot, SheetWithoutTheNamedSpriteGivesNone) {
    Picture("Sprites/Icon/Character/chip", 4, 4);
    std::ofstream(mRoot / "Sprites/Icon/Character/chip.sheet.json")
        << R"({"sprites": [{"name": "actor_sp000_3", "x": 0, "y": 0, "width": 4, "height": 4}]})";
    EXPECT_EQ(ResourceManager::GetCharacterBattleIcon(), nullptr);
}

} // namespace
