#include "engine/render/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

RasterPoint ToPixels(Vector2 canvas) {
    return {canvas.x, static_cast<float>(UiRenderer::HEIGHT) - canvas.y};
}

RasterColor ToRaster(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

class TreeDrawer {
public:
    explicit TreeDrawer(Bitmap& target) : mRaster(target), mFont(Font::Default()) {}

    void DrawObject(GameObject& object, float parentAlpha) {
        if (!object.IsActiveSelf()) {
            return;
        }
        float alpha = parentAlpha;
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            alpha *= group->GetAlpha();
        }
        if (alpha <= 0.0f) {
            return;
        }
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.GetComponentAt(i);
            if (!c.IsEnabled()) {
                continue;
            }
            if (auto* image = dynamic_cast<Image*>(&c)) {
                DrawImage(*image, alpha);
            } else if (auto* text = dynamic_cast<Text*>(&c)) {
                DrawText(*text, alpha);
            }
        }
        const bool clips = UiTree::IsClipper(object);
        if (clips) {
            mRaster.PushClip(PixelBounds(object));
        }
        // Copied: drawing never changes the tree, but a handle to the list must not dangle either way.
        const std::vector<GameObject*> children = object.GetChildren();
        for (GameObject* child : children) {
            DrawObject(*child, alpha);
        }
        if (clips) {
            mRaster.PopClip();
        }
    }

private:
    PixelRect PixelBounds(const GameObject& object) const {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (Vector2 corner : object.Rect().GetWorldCorners()) {
            const RasterPoint p = ToPixels(corner);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {static_cast<int>(std::ceil(minX - 0.5f)), static_cast<int>(std::ceil(minY - 0.5f)),
                static_cast<int>(std::ceil(maxX - 0.5f)), static_cast<int>(std::ceil(maxY - 0.5f))};
    }

    void DrawImage(Image& image, float alpha) {
        const auto world = image.Rect().GetWorldCorners();
        RasterPoint corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = ToPixels(world[static_cast<size_t>(i)]);
        }
        QuadPaint paint;
        paint.color = ToRaster(image.GetDrawColor(), alpha);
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

    void DrawText(Text& text, float alpha) {
        if (text.GetText().empty()) {
            return;
        }
        const TextLayoutResult& layout = text.GetLayout();
        const RectTransform& rect = text.Rect();
        const Affine2 toWorld = rect.GetLocalToWorld();
        const Vector2 min = rect.GetRectMin();
        const Vector2 topLeft = toWorld.Apply({min.x, min.y + rect.GetHeight()});
        const float scale = std::sqrt(toWorld.a * toWorld.a + toWorld.b * toWorld.b);
        const RasterPoint origin = ToPixels(topLeft);
        TextPainter::Draw(mRaster, mFont, layout, origin.x, origin.y, scale, ToRaster(text.GetDrawColor(), alpha));
    }

    Rasterizer mRaster;
    Font& mFont;
};

} // namespace

void UiRenderer::Render(Bitmap& target) {
    UiTree::EnsureWidgetsRegistered();
    target.Fill(BACKGROUND);
    TreeDrawer drawer(target);
    for (GameObject* root : UiTree::RootsInDrawOrder()) {
        drawer.DrawObject(*root, 1.0f);
    }
}

Bitmap UiRenderer::RenderFrame() {
    Bitmap frame(WIDTH, HEIGHT, BACKGROUND);
    Render(frame);
    return frame;
}

std::vector<uint8_t> UiRenderer::CapturePng() {
    return ImageCodec::EncodePng(RenderFrame());
}

void UiRenderer::SaveScreenshot(const std::string& path) {
    ImageCodec::WritePng(RenderFrame(), path);
}

} // namespace engine
