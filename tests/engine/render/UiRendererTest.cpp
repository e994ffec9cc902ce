/*
 * Builds small widget trees, renders them to a bitmap and probes pixels for the expected colours.
 * Widgets are placed relative to the centre of a 720 × 1280 canvas, point (360, 640), with y
 * pointing up, while the bitmap counts rows from the top. At converts between the two; code that
 * calls GetPixel or CountNear on its own uses image coordinates. Nothing is drawn until
 * RenderFrame or SaveScreenshot is called, so a change to the tree shows only in a frame taken
 * after it.
 */
#include "engine/render/UiRenderer.h"

#include "engine/image/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

bool Near(Pixel p, Rgb c, int tolerance = 3) {
    // Each channel must be within the tolerance on its own, and alpha is ignored.
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

// Pixels in [x0, x1) × [y0, y1) (image coordinates) close to the colour.
int CountNear(const Bitmap& frame, int x0, int y0, int x1, int y1, Rgb c, int tolerance = 40) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += Near(frame.GetPixel(x, y), c, tolerance) ? 1 : 0;
        }
    }
    return n;
}

// Canvas point (origin lower-left) to the pixel it lands on.
Pixel At(const Bitmap& frame, float x, float y) {
    // Canvas y = 640 becomes row 1280 - 1 - 640 = 639; the extra 1 keeps y = 0 on the last row
    // instead of one past it.
    return frame.GetPixel(static_cast<int>(x), UiRenderer::HEIGHT - 1 - static_cast<int>(y));
}

class UiRendererTest : public UiTest {
protected:
    Image& Solid(GameObject& parent, const char* name, Vector2 pos, Vector2 size, Color color) {
        // The image belongs to the new object under parent; the reference lets a test go on to
        // change it.
        Image& image = Box(parent, name, pos, size).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
};

} // namespace

TEST_F(UiRendererTest, LaterSiblingsDrawAboveEarlierOnes) {
    Solid(Root(), "Red", {0, 0}, {100, 100}, {1, 0, 0, 1});
    Image& green = Solid(Root(), "Green", {50, 0}, {100, 100}, {0, 1, 0, 1});
    Bitmap frame = UiRenderer::RenderFrame();
    // Red spans x from 310 to 410 and green from 360 to 460. The probe at 385 lies in the overlap
    // and shows who is on top; the one at 335 touches red alone.
    EXPECT_TRUE(Near(At(frame, 360 + 25, 640), {0, 255, 0}));
    EXPECT_TRUE(Near(At(frame, 360 - 25, 640), {255, 0, 0}));
    // Index 0 makes green the first sibling, so red now wins the overlap, while 435 lies outside
    // red and stays green.
    green.GetGameObject().SetSiblingIndex(0);
    frame = UiRenderer::RenderFrame();
    EXPECT_TRUE(Near(At(frame, 360 + 25, 640), {255, 0, 0}));
    EXPECT_TRUE(Near(At(frame, 360 + 75, 640), {0, 255, 0}));
}

TEST_F(UiRendererTest, RootsWithAHigherCanvasOrderDrawOnTop) {
    GameObject& overlay = GameObject::Create("Overlay");
    overlay.AddComponent<Canvas>().SetSortingOrder(10);
    Solid(overlay, "Fade", {0, 0}, {100, 100}, {0, 0, 1, 1});
    Solid(Root(), "Later", {0, 0}, {100, 100}, {1, 0, 0, 1});
    const Bitmap frame = UiRenderer::RenderFrame();
    EXPECT_TRUE(Near(At(frame, 360, 640), {0, 0, 255}));
    // Picking must agree with drawing: the pointer hits the object that is visible on top.
    EXPECT_EQ(PointerInput::Raycast({360, 640}), overlay.Find("Fade"));
}

TEST_F(UiRendererTest, GroupOpacityFillAndRotation) {
    GameObject& faded = Box(Root(), "Faded", {-200, 300}, {100, 100});
    // The opacity is set on the parent, yet it must reach the white child: half of white over the
    // black background is 128.
    faded.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Solid(faded, "White", {0, 0}, {100, 100}, {1, 1, 1, 1});

    Image& gauge = Solid(Root(), "Gauge", {0, 300}, {200, 40}, {0, 0, 1, 1});
    gauge.SetType(ImageType::Filled);
    // The gauge spans x from 260 to 460, and a quarter of it ends at 310. The probe at 270 is blue
    // and the one at 340 still shows the background.
    gauge.SetFillAmount(0.25f);

    Image& bar = Solid(Root(), "Bar", {200, 300}, {200, 20}, {1, 1, 0, 1});
    // Turned upright, the bar covers x from 550 to 570 and y from 840 to 1040. Point (560, 1020)
    // is painted only because of the turn, and (610, 940), which the unturned bar would cover, is
    // empty.
    bar.Rect().SetRotation(90.0f);

    Image& hidden = Solid(Root(), "Hidden", {0, -300}, {100, 100}, {1, 0, 0, 1});
    hidden.GetGameObject().SetActive(false);

    const Bitmap frame = UiRenderer::RenderFrame();
    EXPECT_TRUE(Near(At(frame, 160, 940), {128, 128, 128}, 2));
    EXPECT_TRUE(Near(At(frame, 360 - 90, 940), {0, 0, 255}));
    EXPECT_TRUE(Near(At(frame, 360 - 20, 940), {0, 0, 0}));
    EXPECT_TRUE(Near(At(frame, 560, 940 + 80), {255, 255, 0}));
    EXPECT_TRUE(Near(At(frame, 560 + 50, 940), {0, 0, 0}));
    EXPECT_TRUE(Near(At(frame, 360, 340), {0, 0, 0}));
}

TEST_F(UiRendererTest, ScrollViewportClipsItsContent) {
    // The view covers x from 210 to 510 and y from 540 to 740, and the viewport stretches to the
    // same area through its anchors. The content is 600 × 600 and reaches well past it on each
    // side. Points (500, 730) and (360, 640) are therefore green, while (520, 640) and (360, 750)
    // lie on the content but are clipped away.
    GameObject& view = FromJson(nlohmann::json::parse(R"({
      "name": "View", "rect": {"sizeDelta": [300, 200]},
      "components": [{"class": "ScrollRect", "properties": {
          "content": {"ref": "Viewport/Content"}, "viewport": {"ref": "Viewport"}}}],
      "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Content", "rect": {"sizeDelta": [600, 600]},
          "components": [{"class": "Image", "properties": {"color": [0, 1, 0, 1]}}]}]}]
    })"),
                                &Root());
    ASSERT_NE(view.Find("Viewport/Content"), nullptr);
    const Bitmap frame = UiRenderer::RenderFrame();
    EXPECT_TRUE(Near(At(frame, 360, 640), {0, 255, 0}));
    EXPECT_TRUE(Near(At(frame, 360 + 140, 640 + 90), {0, 255, 0}));
    EXPECT_TRUE(Near(At(frame, 360 + 160, 640), {0, 0, 0}));
    EXPECT_TRUE(Near(At(frame, 360, 640 + 110), {0, 0, 0}));
}

TEST_F(UiRendererTest, ColourTagsRenderTheirColoursAndLiteralTextShowsTheTags) {
    // Both texts share the same markup and a white base colour, so only the rich flag can explain
    // a difference between them.
    auto makeText = [&](const char* name, float y, bool rich) {
        GameObject& o = Box(Root(), name, {0, y}, {700, 60});
        Text& t = o.AddComponent<Text>();
        t.SetText("<color=#f00>■■■</color><color=#0000ff>■■■</color>");
        t.SetFontSize(40);
        t.SetColor({1, 1, 1, 1});
        t.SetRichText(rich);
        return &t;
    };
    makeText("Rich", 200, true);
    Text* literal = makeText("Literal", -200, false);
    const Bitmap frame = UiRenderer::RenderFrame();
    // Rich: red squares then blue ones, no white.
    const int richTop = 1280 - 640 - 230;
    // The text box is centred at canvas y = 840 and 60 high, so its top is at 870, which is row
    // 410. The red and blue windows overlap from column 120 to 180, so the test does not depend on
    // the exact column where one colour ends and the other begins.
    EXPECT_GT(CountNear(frame, 0, richTop, 180, richTop + 60, {255, 0, 0}), 500);
    EXPECT_GT(CountNear(frame, 120, richTop, 260, richTop + 60, {0, 0, 255}), 500);
    EXPECT_EQ(CountNear(frame, 0, richTop, 720, richTop + 60, {255, 255, 255}), 0);
    // Literal: the markup is there as white characters, no colour at all.
    const int literalTop = 1280 - 640 + 170;
    EXPECT_GT(CountNear(frame, 0, literalTop, 720, literalTop + 60, {255, 255, 255}), 500);
    EXPECT_EQ(CountNear(frame, 0, literalTop, 720, literalTop + 60, {255, 0, 0}), 0);
    EXPECT_EQ(literal->GetVisibleText(), "<color=#f00>■■■</color><color=#0000ff>■■■</color>");
}

TEST_F(UiRendererTest, TestDialogScreenshotMatchesItsLayout) {
    // As bytes this colour is 51, 102, 153. Darkened to 45 % it gives the 23, 46, 69 expected at
    // the corner pixel below.
    Solid(Root(), "Background", {0, 0}, {720, 1280}, {0.2f, 0.4f, 0.6f, 1});
    GameObject& dialog = Instantiate(LoadTemplate("Prefabs/TestDialog"), &Root());
    Step();

    const auto dir =
        std::filesystem::temp_directory_path() / ("ui_renderer_test_" + std::to_string(::getpid()));
    const auto path = dir / "dialog.png";
    UiRenderer::SaveScreenshot(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<Bitmap> frame = ImageCodec::DecodePng(bytes);
    // The directory goes before the assertion, because a failing ASSERT leaves the test at once
    // and would skip the removal.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(frame.has_value());
    // With this variable set, a copy of the picture is kept for looking at; the checks do not
    // depend on it.
    if (const char* keep = std::getenv("UI_SCREENSHOT_DIR")) {
        ImageCodec::WritePng(*frame, std::string(keep) + "/TestDialog.png");
    }

    // Backdrop: the background darkened to 45 %.
    EXPECT_TRUE(Near(frame->GetPixel(5, 5), {23, 46, 69}, 2));
    // Panel, title bar, buttons at the places the template gives them.
    EXPECT_TRUE(Near(frame->GetPixel(50, 640), {0xf4, 0xef, 0xe2}));
    EXPECT_TRUE(Near(frame->GetPixel(60, 200), {0x6b, 0x4a, 0x2b}));
    EXPECT_TRUE(Near(frame->GetPixel(384, 970), {0x2f, 0x7d, 0x4f}));
    EXPECT_TRUE(Near(frame->GetPixel(92, 970), {0x8c, 0x8c, 0x8c}));
    // The title, the message (with its coloured words) and the captions are drawn.
    EXPECT_GT(CountNear(*frame, 100, 190, 620, 286, {0xff, 0xf8, 0xe6}), 300);
    EXPECT_GT(CountNear(*frame, 60, 330, 640, 700, {0x3a, 0x2a, 0x1a}), 2000);
    // This is the same area as the message above, so both colours must occur in one text. The
    // message's brown has red 58 against 192 here, far beyond the tolerance, so it cannot be
    // counted by mistake.
    EXPECT_GT(CountNear(*frame, 60, 330, 640, 700, {0xc0, 0x39, 0x2b}, 30), 200);
    EXPECT_GT(CountNear(*frame, 380, 970, 620, 1050, {255, 255, 255}, 10), 200);
    // The linked bar's handle covers the top part of its track.
    EXPECT_TRUE(Near(frame->GetPixel(631, 340), {0x8a, 0x6d, 0x47}));
    EXPECT_TRUE(Near(frame->GetPixel(631, 915), {0xc9, 0xbb, 0xa0}));

    // The buttons answer taps by their captions.
    int yes = 0;
    // The listener sits on the button found by its path, while the tap below looks for a caption.
    // The count reaches 1 only if both lead to the same button.
    dialog.Find("Panel/PositiveButton")->GetComponent<Button>()->AddClickListener([&] { ++yes; });
    UiHarness::TapText("進む");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(UiHarness::ReadText(*dialog.Find("Panel/NegativeButton")), "やめる");
}
