/*
 * Checks how SpriteLibrary finds, caches and names sprites, and how an Image uses them. SetUp
 * writes small pictures and a sheet description into a temporary folder and makes that the asset
 * root, so a key such as "Sprites/banner" is a path below it without the extension. A sprite
 * inside a sheet is addressed by a name after #. The library's cache is static, so it is cleared
 * both before and after each test.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/platform/Paths.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class SpriteLibraryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        mRoot = std::filesystem::temp_directory_path() / ("sprite_library_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mRoot / "Sprites" / "Icons");
        // The left half is red and the right half blue, so a drawn pixel tells which region of the
        // sheet it came from.
        Bitmap sheet(64, 32, Pixel{255, 0, 0, 255});
        for (int y = 0; y < 32; ++y) {
            for (int x = 32; x < 64; ++x) {
                sheet.SetPixel(x, y, Pixel{0, 0, 255, 255});
            }
        }
        ImageCodec::WritePng(sheet, (mRoot / "Sprites" / "Icons" / "sheet.png").string());
        // Lies beside sheet.png under the same base name and cuts the picture into two 32 × 32
        // sprites. Only shield sets a pivot, which the sheet test reads back.
        std::ofstream(mRoot / "Sprites" / "Icons" / "sheet.sheet.json")
            << R"({"sprites": [{"name": "sword", "x": 0, "y": 0, "width": 32, "height": 32},
                               {"name": "shield", "x": 32, "y": 0, "width": 32, "height": 32, "pivotY": 0}]})";
        ImageCodec::WritePng(Bitmap(10, 20, Pixel{0, 255, 0, 255}),
                             (mRoot / "Sprites" / "banner.png").string());
        // This file exists but cannot be decoded, a different case from a path with no file.
        std::ofstream(mRoot / "Sprites" / "broken.png") << "not a picture";
        Paths::SetAssetRoots({mRoot});
        // Sprites cached under the same keys from other roots would otherwise be returned in place
        // of these files.
        SpriteLibrary::ClearCache();
    }

    void TearDown() override {
        // Undoes this fixture's own setup first and the base fixture's last, the reverse of SetUp.
        SpriteLibrary::ClearCache();
        Paths::Reset();
        std::filesystem::remove_all(mRoot);
        UiTest::TearDown();
    }

    std::filesystem::path mRoot;
};

} // namespace

TEST_F(SpriteLibraryTest, LoadsPicturesByPathOnceAndSharesThem) {
    auto banner = SpriteLibrary::Load("Sprites/banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->GetWidth(), 10.0f);
    EXPECT_FLOAT_EQ(banner->GetHeight(), 20.0f);
    // The same pointer comes back, so the second call is served from the cache and users of a
    // picture share one sprite.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/banner"), banner);
    EXPECT_EQ(SpriteLibrary::KeyOf(banner), "Sprites/banner");
    // A missing file and an unreadable one both give null here; neither throws.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/missing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Load("Sprites/broken"), nullptr);
}

TEST_F(SpriteLibraryTest, SheetsHoldNamedSubSpritesOnOneTexture) {
    const auto all = SpriteLibrary::LoadAll("Sprites/Icons/sheet");
    ASSERT_EQ(all.size(), 2u);
    const auto shield = SpriteLibrary::Load("Sprites/Icons/sheet#shield");
    ASSERT_NE(shield, nullptr);
    // LoadAll keeps the order of the description, so shield is second, and loading it by name
    // gives the very same object.
    EXPECT_EQ(shield, all[1]);
    EXPECT_FLOAT_EQ(shield->GetX(), 32.0f);
    EXPECT_FLOAT_EQ(shield->GetPivotY(), 0.0f);
    EXPECT_EQ(shield->GetTexture(), all[0]->GetTexture());
    // The sprite name can also be passed separately; a name the sheet lacks gives null, not the
    // whole picture.
    EXPECT_EQ(SpriteLibrary::Load("Sprites/Icons/sheet", "axe"), nullptr);
}

TEST_F(SpriteLibraryTest, ImageTemplateNamesItsSpriteAndFailsOnAMissingOne) {
    GameObject& ok = FromJson(
        {{"name", "Icon"},
         {"components", {{{"class", "Image"}, {"properties", {{"sprite", "Sprites/Icons/sheet#sword"}}}}}}});
    EXPECT_EQ(ok.GetComponent<Image>()->GetSprite()->GetName(), "sword");
    try {
        // Load answers a missing key with null, but a template that names one must fail to load,
        // with both the property and the key in the message.
        FromJson({{"name", "Icon"},
                  {"components", {{{"class", "Image"}, {"properties", {{"sprite", "Sprites/nothing"}}}}}}});
        FAIL() << "expected a load error";
    } catch (const AssetLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("sprite"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Sprites/nothing"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteLibraryTest, RendererShowsTheSpriteRegionTintedByTheColour) {
    GameObject& icon = FromJson(
        {{"name", "Icon"},
         {"rect", {{"sizeDelta", {100, 100}}}},
         {"components",
          {{{"class", "Image"},
            {"properties", {{"sprite", "Sprites/Icons/sheet#shield"}, {"color", {1, 1, 1, 0.5}}}}}}}});
    ASSERT_NE(icon.GetComponent<Image>()->GetSprite(), nullptr);
    const Bitmap frame = UiRenderer::RenderFrame();
    // Only the blue half of the sheet, at half strength over the black background.
    const Pixel p = frame.GetPixel(360, 640);
    EXPECT_NEAR(p.b, 128, 2);
    EXPECT_EQ(p.r, 0);
    // The icon is 100 wide around x 360 and so starts at 310; x 300 must still be background.
    EXPECT_EQ(frame.GetPixel(360 - 60, 640).b, 0);
}
