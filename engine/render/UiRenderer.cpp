/*
 * Draws the UI tree into a bitmap, then lays the full-screen fills over it. The walk is depth
 * first: an object paints its own components, then its children on top, handing down its frame and
 * its accumulated alpha. One rasterizer serves the whole walk, so its clip stack carries each
 * clipper's bounds down to the descendants. PNG capture and screenshots go through the same Render
 * call as any other frame.
 */
#include "engine/render/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Canvas y grows upwards and image y downwards: canvas y 0 lands on the bottom edge, and y HEIGHT
// on row 0.
RasterPoint ToPixels(Vector2 canvas) { return {canvas.x, static_cast<float>(UiRenderer::HEIGHT) - canvas.y}; }

// Only the alpha is scaled; r, g and b stay as they are because the rasterizer blends straight
// alpha.
RasterColor ToRaster(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Carries the state of one walk over the tree. It draws into the target by reference, so the
// bitmap must outlive it.
class TreeDrawer {
public:
    explicit TreeDrawer(Bitmap& target) : mRaster(target), mFont(Font::Default()) {}

    // Returning early skips the children too, so an inactive object hides its whole subtree.
    void DrawObject(GameObject& object, const UiNodeFrame& parentFrame, float parentAlpha) {
        if (!object.IsActiveSelf()) {
            return;
        }
        const UiNodeFrame frame = parentFrame.Child(object.Rect());
        float alpha = parentAlpha;
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
            group != nullptr && group->IsEnabled()) {
            // Group alphas multiply on the way down: a group at 0.5 inside another at 0.5 draws at
            // 0.25. A disabled group changes nothing.
            alpha *= group->GetAlpha();
        }
        if (alpha <= 0.0f) {
            return;
        }
        // Components paint in their order on the object, so a later one covers an earlier one.
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.GetComponentAt(i);
            if (!c.IsEnabled()) {
                continue;
            }
            if (auto* image = dynamic_cast<Image*>(&c)) {
                DrawImage(*image, frame, alpha);
            } else if (auto* text = dynamic_cast<Text*>(&c)) {
                DrawText(*text, frame, alpha);
            }
        }
        // The clip is pushed after the object's own components, so it cuts only the children.
        // PushClip intersects with the current clip, so nested clippers can only narrow the area,
        // and each push needs its matching pop before returning.
        const bool clips = UiTree::IsClipper(object);
        if (clips) {
            mRaster.PushClip(PixelBounds(frame));
        }
        // Copied: drawing never changes the tree, but a handle to the list must not dangle either way.
        const std::vector<GameObject*> children = object.GetChildren();
        for (GameObject* child : children) {
            DrawObject(*child, frame, alpha);
        }
        if (clips) {
            mRaster.PopClip();
        }
    }

private:
    // Lower-left, upper-left, upper-right, lower-right: DrawQuad takes corner 0 as the origin and
    // reads the edges to corners 3 and 1 as the picture's horizontal and vertical axes.
    static std::array<Vector2, 4> WorldCorners(const UiNodeFrame& frame) {
        const Vector2 min = frame.rectMin;
        const Vector2 max = frame.rectMin + frame.size;
        return {frame.localToWorld.Apply(min), frame.localToWorld.Apply({min.x, max.y}),
                frame.localToWorld.Apply(max), frame.localToWorld.Apply({max.x, min.y})};
    }

    // Clips are upright rectangles, so a rotated frame clips to its bounding box.
    PixelRect PixelBounds(const UiNodeFrame& frame) const {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (Vector2 corner : WorldCorners(frame)) {
            const RasterPoint p = ToPixels(corner);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // The same pixel-centre rule as DrawQuad, so a clip and an image sharing an edge cover the
        // same pixels: an edge at 10.5 starts at pixel 10, one at 10.6 at pixel 11.
        return {static_cast<int>(std::ceil(minX - 0.5f)), static_cast<int>(std::ceil(minY - 0.5f)),
                static_cast<int>(std::ceil(maxX - 0.5f)), static_cast<int>(std::ceil(maxY - 0.5f))};
    }

    void DrawImage(Image& image, const UiNodeFrame& frame, float alpha) {
        const auto world = WorldCorners(frame);
        RasterPoint corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = ToPixels(world[static_cast<size_t>(i)]);
        }
        QuadPaint paint;
        paint.color = ToRaster(image.GetDrawColor(), alpha);
        // Without a sprite the texture stays null and the quad is painted in the flat colour.
        if (const auto& sprite = image.GetSprite()) {
            paint.texture = sprite->GetTexture().get();
            paint.srcX = sprite->GetX();
            paint.srcY = sprite->GetY();
            paint.srcWidth = sprite->GetWidth();
            paint.srcHeight = sprite->GetHeight();
        }
        if (image.GetType() == ImageType::Filled) {
            paint.filled = true;
            paint.fillMethod = image.GetFillMethod();
            paint.fillAmount = image.GetFillAmount();
            paint.fillOrigin = image.GetFillOrigin();
            paint.fillClockwise = image.IsFillClockwise();
        }
        mRaster.DrawQuad(corners, paint);
    }

    void DrawText(Text& text, const UiNodeFrame& frame, float alpha) {
        const InputField* focused = InputField::GetFocused();
        // Comes before the empty-text return, so a focused field with no text still shows its
        // caret.
        if (focused != nullptr && focused->GetTextComponent() == &text && CaretVisible()) {
            DrawCaret(text, frame, alpha);
        }
        if (text.GetText().empty()) {
            return;
        }
        const TextLayoutResult& layout = text.GetLayout();
        const Affine2& toWorld = frame.localToWorld;
        // The layout measures baselines down from the top of the box, while rectMin is the
        // lower-left corner.
        const Vector2 topLeft = toWorld.Apply({frame.rectMin.x, frame.rectMin.y + frame.size.y});
        // Under rotation with uniform scale this length is the scale: a = 1.2 and b = 1.6 give 2.
        // The painter receives only an origin and a scale, so rotation moves the text's corner but
        // does not turn the glyphs.
        const float scale = std::sqrt(toWorld.a * toWorld.a + toWorld.b * toWorld.b);
        const RasterPoint origin = ToPixels(topLeft);
        TextPainter::Draw(mRaster, mFont, layout, origin.x, origin.y, scale,
                          ToRaster(text.GetDrawColor(), alpha));
    }

    // Blinks on real time, half a second on and half off.
    static bool CaretVisible() { return std::fmod(Time::RealTimeSinceStart(), 1.0) < 0.5; }

    // A thin bar after the last character of the focused field's text.
    void DrawCaret(Text& text, const UiNodeFrame& frame, float alpha) {
        float x = 0.0f;
        float baseline = 0.0f;
        const TextLayoutResult& layout = text.GetLayout();
        if (!layout.glyphs.empty()) {
            const PlacedGlyph& last = layout.glyphs.back();
            x = last.x + mFont.GetAdvance(last.codepoint, text.GetFontSize());
            baseline = last.baseline;
        } else {
            // Where the first character would go: lay out one character with the same settings.
            TextLayoutInput probe;
            probe.text = "\u3042";
            probe.fontSize = text.GetFontSize();
            probe.width = frame.size.x;
            probe.height = frame.size.y;
            probe.alignment = text.GetAlignment();
            probe.richText = false;
            const TextLayoutResult one = TextLayout::Layout(probe, mFont);
            if (one.glyphs.empty()) {
                return;
            }
            // Left, centre or right of that character, as the alignment would place the text.
            const float side = static_cast<float>(static_cast<int>(text.GetAlignment()) % 3) * 0.5f;
            // The remainder by 3 gives the column: 0, 1 or 2 becomes 0, 0.5 or 1 of the advance.
            // Centred text thus gets its caret in the middle of the probe character, which is the
            // middle of the line.
            x = one.glyphs[0].x + mFont.GetAdvance(U'\u3042', text.GetFontSize()) * side;
            baseline = one.glyphs[0].baseline;
        }
        const FontMetrics metrics = mFont.GetMetrics(text.GetFontSize());
        // Converts the downward baseline to upward frame units. With rectMin.y 0, height 40,
        // baseline 20, ascender 16 and descender 4, the bar runs from 36 down to 16; the descender
        // counts as a positive distance below the baseline.
        const Vector2 top{frame.rectMin.x + x, frame.rectMin.y + frame.size.y - baseline + metrics.ascender};
        const Vector2 bottom{top.x, top.y - metrics.ascender - metrics.descender};
        const Affine2& m = frame.localToWorld;
        // The two-unit width is added before the transform, so the bar scales and turns with its
        // field.
        RasterPoint corners[4] = {ToPixels(m.Apply(bottom)), ToPixels(m.Apply(top)),
                                  ToPixels(m.Apply({top.x + 2.0f, top.y})),
                                  ToPixels(m.Apply({bottom.x + 2.0f, bottom.y}))};
        QuadPaint paint;
        paint.color = ToRaster(text.GetDrawColor(), alpha);
        mRaster.DrawQuad(corners, paint);
    }

    Rasterizer mRaster;
    Font& mFont;
};

} // namespace

// Clears the target first, so a caller can pass the same bitmap for every frame.
void UiRenderer::Render(Bitmap& target) {
    UiTree::EnsureWidgetsRegistered();
    target.Fill(BACKGROUND);
    TreeDrawer drawer(target);
    for (GameObject* root : UiTree::RootsInDrawOrder()) {
        drawer.DrawObject(*root, UiNodeFrame::Canvas(), 1.0f);
    }
    // A new rasterizer starts with the whole target as its clip, and the corners below are already
    // in image pixels, so they skip ToPixels.
    Rasterizer raster(target);
    const RasterPoint corners[4] = {
        {0.0f, 0.0f},
        {static_cast<float>(target.GetWidth()), 0.0f},
        {static_cast<float>(target.GetWidth()), static_cast<float>(target.GetHeight())},
        {0.0f, static_cast<float>(target.GetHeight())}};
    for (const Color& fill : ScreenOverlay::FullScreenFills()) {
        QuadPaint paint;
        paint.color = ToRaster(fill, 1.0f);
        raster.DrawQuad(corners, paint);
    }
}

// Sized to the canvas, which is the height ToPixels flips against.
Bitmap UiRenderer::RenderFrame() {
    Bitmap frame(WIDTH, HEIGHT, BACKGROUND);
    Render(frame);
    return frame;
}

// Renders the tree afresh, so the picture shows its state at the time of the call, caret blink
// included.
std::vector<uint8_t> UiRenderer::CapturePng() { return ImageCodec::EncodePng(RenderFrame()); }

void UiRenderer::SaveScreenshot(const std::string& path) { ImageCodec::WritePng(RenderFrame(), path); }

} // namespace engine
