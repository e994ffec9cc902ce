/*
 * Draws quads and masks into small bitmaps and compares single pixels with values worked out by
 * hand or by a second, simpler calculation. A Rasterizer writes straight into the Bitmap it was
 * built on, so the tests read results from that bitmap. Coordinates are in image space with y
 * growing downwards, and a pixel counts as covered when its centre, at half coordinates, lies
 * inside the shape.
 */
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Corners lower-left, upper-left, upper-right, lower-right of an unrotated box in image space.
void BoxCorners(float x0, float y0, float x1, float y1, RasterPoint out[4]) {
    // With y growing downwards the lower edge has the larger value, so callers pass the top as y0
    // and the bottom as y1.
    out[0] = {x0, y1};
    out[1] = {x0, y0};
    out[2] = {x1, y0};
    out[3] = {x1, y1};
}

QuadPaint Flat(float r, float g, float b, float a) {
    QuadPaint paint;
    paint.color = {r, g, b, a};
    return paint;
}

} // namespace

TEST(Rasterizer, OpaqueQuadCoversExactlyThePixelsWhoseCentresAreInside) {
    Bitmap image(20, 20, Pixel{0, 0, 0, 255});
    Rasterizer r(image);
    RasterPoint c[4];
    // Centres decide at the fractional edges: column 5 has its centre at 5.5, inside 6.4, while
    // column 6 at 6.5 is out. Row 8 at 8.5 is inside 8.6 and row 9 at 9.5 is out.
    BoxCorners(2.0f, 3.0f, 6.4f, 8.6f, c);
    r.DrawQuad(c, Flat(1, 0, 0, 1));
    EXPECT_EQ(image.GetPixel(2, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(5, 8), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(6, 8), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(5, 9), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(1, 3), (Pixel{0, 0, 0, 255}));
}

TEST(Rasterizer, TranslucentColourBlendsOverWhatIsBelow) {
    Bitmap image(4, 4, Pixel{0, 0, 255, 255});
    Rasterizer r(image);
    RasterPoint c[4];
    BoxCorners(0, 0, 4, 4, c);
    // Half-opaque white over blue: red and green rise from 0 to about 128, while blue gets about
    // half from each side and stays 255.
    r.DrawQuad(c, Flat(1, 1, 1, 0.5f));
    const Pixel p = image.GetPixel(1, 1);
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 255);
    EXPECT_EQ(p.a, 255);
}

TEST(Rasterizer, ClipRectanglesNestAndRestore) {
    Bitmap image(10, 10, Pixel{0, 0, 0, 255});
    Rasterizer r(image);
    RasterPoint c[4];
    BoxCorners(0, 0, 10, 10, c);
    r.PushClip({2, 2, 8, 8});
    // A nested clip can only narrow the outer one: together they leave x from 5 up to 8 and y from
    // 2 up to 8, with the right edge excluded, so column 8 stays black.
    r.PushClip({5, 0, 10, 10});
    r.DrawQuad(c, Flat(0, 1, 0, 1));
    r.PopClip();
    // Green is checked before the second draw, because opaque red would overwrite it.
    EXPECT_EQ(image.GetPixel(4, 4).g, 0);
    EXPECT_EQ(image.GetPixel(5, 4).g, 255);
    EXPECT_EQ(image.GetPixel(8, 4).g, 0);
    // After one pop the outer clip is back in force, so red reaches (2, 2) but not (1, 1).
    r.DrawQuad(c, Flat(1, 0, 0, 1));
    r.PopClip();
    EXPECT_EQ(image.GetPixel(2, 2).r, 255);
    EXPECT_EQ(image.GetPixel(1, 1).r, 0);
}

TEST(Rasterizer, RotatedQuadLeavesTheCornersOfItsBoundingBoxUntouched) {
    Bitmap image(40, 40, Pixel{0, 0, 0, 255});
    Rasterizer r(image);
    // A 20 × 20 square turned by 45 degrees about (20, 20).
    const float h = 10.0f * std::sqrt(2.0f);
    // h is about 14.14, so a point is inside when its horizontal and vertical distances from (20,
    // 20) add up to no more than that. Pixel (20, 7) has its centre at 0.5 + 12.5 = 13, inside.
    // Pixel (8, 8) is at 11.5 + 11.5 = 23, outside the square though within its bounding box.
    RasterPoint c[4] = {{20, 20 + h}, {20 - h, 20}, {20, 20 - h}, {20 + h, 20}};
    r.DrawQuad(c, Flat(1, 1, 1, 1));
    EXPECT_EQ(image.GetPixel(20, 20).r, 255);
    EXPECT_EQ(image.GetPixel(20, 7).r, 255);
    EXPECT_EQ(image.GetPixel(8, 8).r, 0);
    EXPECT_EQ(image.GetPixel(31, 31).r, 0);
}

TEST(Rasterizer, FillAmountShowsOnlyTheFilledPart) {
    // One probe pixel and whether it should be painted. Horizontal origin 0 fills from the left
    // and origin 1 from the right. Vertical origin 0 fills from the bottom, which is the larger y,
    // so row 8 is painted and row 1 is not; origin 1 is the reverse.
    struct Case {
        FillMethod method;
        int origin;
        int x, y;
        bool painted;
    };
    // A 10 × 10 quad at 50 % fill.
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, 0, 2, 5, true},
        {FillMethod::Horizontal, 0, 7, 5, false},
        {FillMethod::Horizontal, 1, 2, 5, false},
        {FillMethod::Horizontal, 1, 7, 5, true},
        {FillMethod::Vertical, 0, 5, 8, true},
        {FillMethod::Vertical, 0, 5, 1, false},
        {FillMethod::Vertical, 1, 5, 1, true},
        {FillMethod::Vertical, 1, 5, 8, false},
        // Radial from the top, clockwise: the right half.
        {FillMethod::Radial360, 2, 8, 5, true},
        {FillMethod::Radial360, 2, 1, 5, false},
    };
    for (const Case& c : cases) {
        Bitmap image(10, 10, Pixel{0, 0, 0, 255});
        Rasterizer r(image);
        RasterPoint corners[4];
        BoxCorners(0, 0, 10, 10, corners);
        // fillClockwise keeps its default here, and the radial rows of the table rely on that
        // default being clockwise.
        QuadPaint paint = Flat(1, 1, 1, 1);
        paint.filled = true;
        paint.fillMethod = c.method;
        paint.fillOrigin = c.origin;
        paint.fillAmount = 0.5f;
        r.DrawQuad(corners, paint);
        EXPECT_EQ(image.GetPixel(c.x, c.y).r == 255, c.painted)
            << static_cast<int>(c.method) << " origin " << c.origin << " at " << c.x << "," << c.y;
    }
}

TEST(Rasterizer, TextureIsStretchedOverTheQuadAndTintedByTheColour) {
    Bitmap texture(2, 1);
    texture.SetPixel(0, 0, Pixel{255, 255, 255, 255});
    texture.SetPixel(1, 0, Pixel{255, 0, 0, 0});
    Bitmap image(8, 4, Pixel{0, 0, 0, 255});
    Rasterizer r(image);
    RasterPoint c[4];
    BoxCorners(0, 0, 8, 4, c);
    // Two texels over eight columns give each texel four. Column 1 falls in the white texel, which
    // the tint turns green; column 6 falls in the texel with alpha 0, so the black below stays
    // although that texel's red is 255.
    QuadPaint paint = Flat(0, 1, 0, 1);
    paint.texture = &texture;
    paint.srcWidth = 2;
    paint.srcHeight = 1;
    r.DrawQuad(c, paint);
    EXPECT_EQ(image.GetPixel(1, 1), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(image.GetPixel(6, 1), (Pixel{0, 0, 0, 255}));
}

TEST(Rasterizer, MaskBlendsByCoverage) {
    Bitmap image(4, 4, Pixel{0, 0, 0, 255});
    Rasterizer r(image);
    const uint8_t mask[4] = {255, 0, 128, 255};
    // The mask is read row by row from (1, 1): 255 lands on (1, 1), 0 on (2, 1), 128 on (1, 2) and
    // 255 on (2, 2). Coverage acts like alpha, so 128 of white over black gives about 128.
    r.DrawMask(1, 1, mask, 2, 2, 2, RasterColor{1, 1, 1, 1});
    EXPECT_EQ(image.GetPixel(1, 1).r, 255);
    EXPECT_EQ(image.GetPixel(2, 1).r, 0);
    EXPECT_NEAR(image.GetPixel(1, 2).r, 128, 1);
    EXPECT_EQ(image.GetPixel(0, 0).r, 0);
}

namespace {

// The blend rule every textured pixel follows: each colour term rounded on its own, the alpha the
// source's plus the remaining share of the target's.
int Share(int x, int a) { return (x * a * 2 + 255) / 510; }

// Share is x * a / 255 rounded to the nearest whole number in integer arithmetic: Share(200, 127)
// is (50800 + 255) / 510 = 100, for an exact 99.6. The two shares use a and 255 - a, so their sum
// cannot pass 255 and the casts lose nothing.
Pixel Over(Pixel d, int r, int g, int b, int a) {
    const int inv = 255 - a;
    return Pixel{static_cast<uint8_t>(Share(r, a) + Share(d.r, inv)),
                 static_cast<uint8_t>(Share(g, a) + Share(d.g, inv)),
                 static_cast<uint8_t>(Share(b, a) + Share(d.b, inv)),
                 static_cast<uint8_t>(a + Share(d.a, inv))};
}

} // namespace

TEST(Rasterizer, TexturedRowsFollowTheBlendRuleForEveryAlphaTintAndRowLength) {
    const int alphas[] = {0, 1, 2, 127, 128, 129, 200, 254, 255};
    struct Tint {
        float r, g, b, a;
    };
    const Tint tints[] = {{1, 1, 1, 1}, {0.5f, 1, 0.25f, 1}, {1, 1, 1, 0.6f}, {0.2f, 0.7f, 0.9f, 0.3f}};
    // Widths around the four-pixel batches, so that whole batches and every tail length run.
    for (int width : {1, 3, 4, 5, 9, 13}) {
        for (const Tint& tint : tints) {
            Bitmap texture(width, 3);
            Bitmap image(width, 3);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    // k numbers the pixels row by row and drives the patterns below, so neighbours
                    // differ in colour and in alpha. At width 1 only the first three alphas occur;
                    // the larger widths reach the rest.
                    const int k = x + y * width;
                    texture.SetPixel(
                        x, y,
                        Pixel{static_cast<uint8_t>(37 * k % 256), static_cast<uint8_t>(91 * k % 256),
                              static_cast<uint8_t>(255 - 13 * k % 256), static_cast<uint8_t>(alphas[k % 9])});
                    // Two of three target pixels are translucent, so the alpha half of the blend
                    // rule is tested too and not just the case where the result is 255.
                    image.SetPixel(
                        x, y,
                        Pixel{static_cast<uint8_t>(200 - 7 * k % 200), static_cast<uint8_t>(11 * k % 256),
                              static_cast<uint8_t>(60), static_cast<uint8_t>(k % 3 == 0 ? 255 : 90)});
                }
            }
            // Drawing overwrites the target, so the expected values need a copy of the old pixels.
            const Bitmap before = image;
            Rasterizer r(image);
            RasterPoint c[4];
            BoxCorners(0, 0, static_cast<float>(width), 3, c);
            QuadPaint paint = Flat(tint.r, tint.g, tint.b, tint.a);
            paint.texture = &texture;
            // Quad and source area are both width × 3, so texel (x, y) lands exactly on pixel (x,
            // y) and no scaling enters the comparison.
            paint.srcWidth = static_cast<float>(width);
            paint.srcHeight = 3;
            r.DrawQuad(c, paint);
            // Tints become bytes by rounding, so 0.5 turns into 128 and 0.6 into 153.
            const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Pixel t = texture.GetPixel(x, y);
                    // The tint is applied and rounded first, then the result is blended. Texel
                    // alpha 128 under tint alpha 153 becomes 77, and 77 is what Over receives. The
                    // comparison is exact, so merging the two roundings into one could fail it.
                    const Pixel want =
                        Over(before.GetPixel(x, y), Share(t.r, byte(tint.r)), Share(t.g, byte(tint.g)),
                             Share(t.b, byte(tint.b)), Share(t.a, byte(tint.a)));
                    ASSERT_EQ(image.GetPixel(x, y), want)
                        << "width " << width << " tint a " << tint.a << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Rasterizer, RadialFillCoversThePixelsWhoseAngleFromTheOriginIsWithinTheSweep) {
    constexpr int SIZE = 40;
    constexpr float PI = 3.14159265358979f;
    // Start angles with y pointing up: origin 0 is the bottom, 1 the right, 2 the top and 3 the
    // left.
    const float originAngle[4] = {-PI / 2, 0, PI / 2, PI};
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {false, true}) {
            for (float amount : {0.05f, 0.25f, 0.4f, 0.5f, 0.62f, 0.75f, 0.97f}) {
                Bitmap image(SIZE, SIZE, Pixel{0, 0, 0, 255});
                Rasterizer r(image);
                RasterPoint c[4];
                BoxCorners(0, 0, SIZE, SIZE, c);
                QuadPaint paint = Flat(1, 1, 1, 1);
                paint.filled = true;
                paint.fillMethod = FillMethod::Radial360;
                paint.fillOrigin = origin;
                paint.fillClockwise = clockwise;
                paint.fillAmount = amount;
                r.DrawQuad(c, paint);
                for (int y = 0; y < SIZE; ++y) {
                    for (int x = 0; x < SIZE; ++x) {
                        // Position of the pixel centre relative to the quad's centre, in quad
                        // sizes, with the row flipped to make y point up. Pixel (39, 0) gives
                        // (0.4875, 0.4875), which is 45 degrees.
                        const double dx = (x + 0.5) / SIZE - 0.5;
                        const double dy = 1.0 - (y + 0.5) / SIZE - 0.5;
                        double angle = std::atan2(dy, dx) - originAngle[origin];
                        // Negating makes the angle grow clockwise, and the next lines bring it
                        // into one turn from 0. From the top, clockwise, a pixel to the right is
                        // at a quarter turn and one to the left at three quarters, so amount 0.5
                        // paints only the right one.
                        if (clockwise) angle = -angle;
                        angle = std::fmod(angle, 2 * PI);
                        if (angle < 0) angle += 2 * PI;
                        const double sweep = amount * 2 * PI;
                        // So close to an edge of the sweep, rounding alone could decide, so such
                        // pixels are not judged.
                        if (std::fabs(angle - sweep) < 1e-4 || angle < 1e-4) continue; // on a boundary ray
                        EXPECT_EQ(image.GetPixel(x, y).r == 255, angle < sweep)
                            << "origin " << origin << (clockwise ? " cw" : " ccw") << " amount " << amount
                            << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}
