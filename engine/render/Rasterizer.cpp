#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <vector>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline int ToByte(float v) {
    if (!(v > 0.0f)) {
        return 0;
    }
    if (v >= 1.0f) {
        return 255;
    }
    return static_cast<int>(v * 255.0f + 0.5f);
}

// x * a / 255 rounded, for x, a in 0..255.
inline int MulDiv255(int x, int a) {
    int t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

inline void Blend(uint8_t* dst, int r, int g, int b, int a) {
    if (a <= 0) {
        return;
    }
    if (a >= 255) {
        dst[0] = static_cast<uint8_t>(r);
        dst[1] = static_cast<uint8_t>(g);
        dst[2] = static_cast<uint8_t>(b);
        dst[3] = 255;
        return;
    }
    const int inv = 255 - a;
    dst[0] = static_cast<uint8_t>(MulDiv255(r, a) + MulDiv255(dst[0], inv));
    dst[1] = static_cast<uint8_t>(MulDiv255(g, a) + MulDiv255(dst[1], inv));
    dst[2] = static_cast<uint8_t>(MulDiv255(b, a) + MulDiv255(dst[2], inv));
    dst[3] = static_cast<uint8_t>(a + MulDiv255(dst[3], inv));
}

// Blend over a run of pixels with one translucent colour: the same arithmetic as Blend, in two
// uniform passes the compiler vectorises (full-screen backdrops are drawn with it). First every
// byte is scaled by the remaining share, then the colour's share is added to each pixel as one
// 32-bit word; a byte never carries into its neighbour, as d * (255 - a) / 255 + c * a / 255 never
// exceeds 255 with the rounding of MulDiv255.
void BlendRun(uint8_t* dst, std::size_t count, int r, int g, int b, int a) {
    const auto inv = static_cast<uint16_t>(255 - a);
    const std::size_t bytes = count * 4;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto t = static_cast<uint16_t>(dst[i] * inv + 128);
        dst[i] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
    }
    const uint8_t share[4] = {static_cast<uint8_t>(MulDiv255(r, a)), static_cast<uint8_t>(MulDiv255(g, a)),
                              static_cast<uint8_t>(MulDiv255(b, a)), static_cast<uint8_t>(a)};
    uint32_t add = 0;
    std::memcpy(&add, share, 4);
    for (std::size_t i = 0; i < count; ++i) {
        uint32_t px = 0;
        std::memcpy(&px, dst + i * 4, 4);
        px += add;
        std::memcpy(dst + i * 4, &px, 4);
    }
}

#if defined(__SSE2__)
// x * a / 255 rounded, in eight 16-bit lanes; every intermediate of MulDiv255 fits 16 bits unsigned.
inline __m128i MulDiv255x8(__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16-bit lanes: Blend's arithmetic for both at once. The alpha lane adds the
// source alpha itself, which MulDiv255(a, 255) gives exactly.
inline __m128i BlendTwo(__m128i src, __m128i dst) {
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i srcShare = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLane);
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(MulDiv255x8(src, srcShare), MulDiv255x8(dst, inv));
}
#endif

// Blends a row of source pixels, tinted by (cr, cg, cb, ca), over a row of the target with exactly
// Blend's results: at alpha 0 and 255 its products give back the target and the source, so the
// branch-free form below agrees pixel for pixel while it works on four pixels at a time.
void BlendRow(uint8_t* dst, const uint8_t* src, std::size_t count, int cr, int cg, int cb, int ca) {
    const bool tinted = cr != 255 || cg != 255 || cb != 255 || ca != 255;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_set_epi16(static_cast<short>(ca), static_cast<short>(cb), static_cast<short>(cg),
                                       static_cast<short>(cr), static_cast<short>(ca), static_cast<short>(cb),
                                       static_cast<short>(cg), static_cast<short>(cr));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i * 4));
        __m128i sLo = _mm_unpacklo_epi8(s, zero);
        __m128i sHi = _mm_unpackhi_epi8(s, zero);
        if (tinted) {
            sLo = MulDiv255x8(sLo, tint);
            sHi = MulDiv255x8(sHi, tint);
        }
        const __m128i lo = BlendTwo(sLo, _mm_unpacklo_epi8(d, zero));
        const __m128i hi = BlendTwo(sHi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) {
        const uint8_t* p = src + i * 4;
        if (tinted) {
            Blend(dst + i * 4, MulDiv255(p[0], cr), MulDiv255(p[1], cg), MulDiv255(p[2], cb),
                  MulDiv255(p[3], ca));
        } else {
            Blend(dst + i * 4, p[0], p[1], p[2], p[3]);
        }
    }
}

// Which side of a radial fill a point is on, worked out per quad so that the per-pixel test is a
// few products instead of an arc tangent. The point is turned so that the fill's origin lies along
// +x and its sweep runs counter-clockwise; it is inside when its angle from there, in [0, 2π), is
// below the swept angle. Origins are quarter turns, so the turn itself is exact.
class RadialFill {
public:
    explicit RadialFill(const QuadPaint& paint)
        : mOrigin(std::clamp(paint.fillOrigin, 0, 3)), mClockwise(paint.fillClockwise) {
        const float swept = std::clamp(paint.fillAmount, 0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
        mHalfOrMore = swept >= std::numbers::pi_v<float>;
        mExactlyHalf = swept == std::numbers::pi_v<float>;
        mEndX = std::cos(swept);
        mEndY = std::sin(swept);
        mAll = paint.fillAmount >= 1.0f;
        mNone = !(paint.fillAmount > 0.0f);
    }

    bool Inside(float s, float t) const {
        if (mAll || mNone) {
            return mAll;
        }
        const float dx = s - 0.5f;
        const float dy = t - 0.5f;
        float qx = dx;
        float qy = dy;
        switch (mOrigin) {
        case 0: // from -y: turn a quarter counter-clockwise
            qx = -dy;
            qy = dx;
            break;
        case 2: // from +y
            qx = dy;
            qy = -dx;
            break;
        case 3: // from -x
            qx = -dx;
            qy = -dy;
            break;
        default:
            break;
        }
        if (mClockwise) {
            qy = -qy;
        }
        // Angles in [0, π): the upper half, with the +x ray (and the centre, angle 0) included.
        const bool upper = qy > 0.0f || (qy == 0.0f && qx >= 0.0f);
        // Positive when the end ray is counter-clockwise of the point by less than a half turn.
        const bool beforeEnd = qx * mEndY - qy * mEndX > 0.0f;
        if (mExactlyHalf) {
            return upper;
        }
        return mHalfOrMore ? (upper || beforeEnd) : (upper && beforeEnd);
    }

private:
    int mOrigin;
    bool mClockwise;
    bool mHalfOrMore = false;
    bool mExactlyHalf = false;
    bool mAll = false;
    bool mNone = false;
    float mEndX = 1.0f;
    float mEndY = 0.0f;
};

bool InsideFill(const QuadPaint& paint, const RadialFill& radial, float s, float t) {
    const float f = paint.fillAmount;
    switch (paint.fillMethod) {
    case FillMethod::Horizontal:
        return paint.fillOrigin == 1 ? s >= 1.0f - f : s < f;
    case FillMethod::Vertical:
        return paint.fillOrigin == 1 ? t >= 1.0f - f : t < f;
    case FillMethod::Radial360:
        return radial.Inside(s, t);
    }
    return true;
}

} // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.IsEmpty()) {
        return {r.x0, r.y0, r.x0, r.y0};
    }
    return r;
}

Rasterizer::Rasterizer(Bitmap& target) : mTarget(target) {
    mClips.push_back({0, 0, target.GetWidth(), target.GetHeight()});
}

void Rasterizer::PushClip(const PixelRect& rect) { mClips.push_back(mClips.back().Intersect(rect)); }

void Rasterizer::PopClip() {
    if (mClips.size() > 1) {
        mClips.pop_back();
    }
}

void Rasterizer::DrawQuad(const RasterPoint corners[4], const QuadPaint& paint) {
    if (paint.color.a <= 0.0f || (paint.filled && paint.fillAmount <= 0.0f)) {
        return;
    }
    const bool fillAll = !paint.filled || paint.fillAmount >= 1.0f;
    const PixelRect& clip = mClips.back();
    const float ox = corners[0].x;
    const float oy = corners[0].y;
    const float ux = corners[3].x - ox;
    const float uy = corners[3].y - oy;
    const float vx = corners[1].x - ox;
    const float vy = corners[1].y - oy;
    const float det = ux * vy - uy * vx;
    if (std::fabs(det) < 1e-6f) {
        return;
    }
    float minX = ox, maxX = ox, minY = oy, maxY = oy;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    // Pixel i is covered when its centre i + 0.5 lies inside.
    PixelRect box{static_cast<int>(std::ceil(minX - 0.5f)), static_cast<int>(std::ceil(minY - 0.5f)),
                  static_cast<int>(std::ceil(maxX - 0.5f)), static_cast<int>(std::ceil(maxY - 0.5f))};
    box = box.Intersect(clip);
    if (box.IsEmpty()) {
        return;
    }
    // Inverse of [u v]: (s, t) = M^-1 (p - o).
    const float is_x = vy / det;
    const float is_y = -vx / det;
    const float it_x = -uy / det;
    const float it_y = ux / det;
    const bool axisAligned = uy == 0.0f && vx == 0.0f;

    const int cr = ToByte(paint.color.r);
    const int cg = ToByte(paint.color.g);
    const int cb = ToByte(paint.color.b);
    const int ca = ToByte(paint.color.a);
    const Bitmap* tex = paint.texture;
    const bool textured = tex != nullptr && !tex->IsEmpty();
    const int texW = textured ? tex->GetWidth() : 0;
    const int texH = textured ? tex->GetHeight() : 0;

    // An upright, whole picture samples the same texture columns on every row: work them out once
    // per quad instead of once per pixel. The sums are the per-pixel loop's own, so pixels agree.
    const bool uprightPicture = textured && axisAligned && fillAll;
    thread_local std::vector<int> columns;
    if (uprightPicture) {
        columns.clear();
        const float py0 = static_cast<float>(box.y0) + 0.5f - oy;
        float s = is_x * (static_cast<float>(box.x0) + 0.5f - ox) + is_y * py0;
        for (int x = box.x0; x < box.x1; ++x, s += is_x) {
            const float sx = paint.srcX + s * paint.srcWidth;
            columns.push_back(std::clamp(static_cast<int>(std::floor(sx)), 0, texW - 1) * 4);
        }
    }

    const RadialFill radial(paint);
    thread_local std::vector<uint8_t> source;
    const int* column = columns.data();
    const std::size_t columnCount = uprightPicture ? columns.size() : 0;
    source.resize(columnCount * 4);

    for (int y = box.y0; y < box.y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f - oy;
        if (uprightPicture) {
            const float tRow = it_x * (static_cast<float>(box.x0) + 0.5f - ox) + it_y * py;
            const float ty = paint.srcY + (1.0f - tRow) * paint.srcHeight;
            const uint8_t* texLine = tex->Row(std::clamp(static_cast<int>(std::floor(ty)), 0, texH - 1));
            uint8_t* src = source.data();
            for (std::size_t i = 0; i < columnCount; ++i) {
                std::memcpy(src + i * 4, texLine + column[i], 4);
            }
            BlendRow(mTarget.Row(y) + static_cast<std::size_t>(box.x0) * 4, src, columnCount, cr, cg, cb, ca);
            continue;
        }
        const float px0 = static_cast<float>(box.x0) + 0.5f - ox;
        float s = is_x * px0 + is_y * py;
        float t = it_x * px0 + it_y * py;
        uint8_t* row = mTarget.Row(y);
        if (axisAligned && !textured && fillAll && ca == 255) {
            FillPixels(
                row + static_cast<std::size_t>(box.x0) * 4, static_cast<std::size_t>(box.x1 - box.x0),
                Pixel{static_cast<uint8_t>(cr), static_cast<uint8_t>(cg), static_cast<uint8_t>(cb), 255});
            continue;
        }
        if (axisAligned && !textured && fillAll) {
            BlendRun(row + static_cast<std::size_t>(box.x0) * 4, static_cast<std::size_t>(box.x1 - box.x0),
                     cr, cg, cb, ca);
            continue;
        }
        int texRow = 0;
        if (textured && axisAligned) {
            const float ty = paint.srcY + (1.0f - t) * paint.srcHeight;
            texRow = std::clamp(static_cast<int>(std::floor(ty)), 0, texH - 1);
        }
        for (int x = box.x0; x < box.x1; ++x, s += is_x, t += it_x) {
            if (!axisAligned && (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f)) {
                continue;
            }
            if (!fillAll && !InsideFill(paint, radial, s, t)) {
                continue;
            }
            uint8_t* d = row + static_cast<size_t>(x) * 4;
            if (!textured) {
                Blend(d, cr, cg, cb, ca);
                continue;
            }
            const float sx = paint.srcX + s * paint.srcWidth;
            const int tx = std::clamp(static_cast<int>(std::floor(sx)), 0, texW - 1);
            int ty = texRow;
            if (!axisAligned) {
                ty = std::clamp(static_cast<int>(std::floor(paint.srcY + (1.0f - t) * paint.srcHeight)), 0,
                                texH - 1);
            }
            const uint8_t* texel = tex->Row(ty) + static_cast<size_t>(tx) * 4;
            Blend(d, MulDiv255(texel[0], cr), MulDiv255(texel[1], cg), MulDiv255(texel[2], cb),
                  MulDiv255(texel[3], ca));
        }
    }
}

void Rasterizer::DrawMask(int x, int y, const uint8_t* mask, int width, int height, int pitch,
                          RasterColor color) {
    const int ca = ToByte(color.a);
    if (ca == 0 || mask == nullptr) {
        return;
    }
    const PixelRect area = PixelRect{x, y, x + width, y + height}.Intersect(mClips.back());
    if (area.IsEmpty()) {
        return;
    }
    const int cr = ToByte(color.r);
    const int cg = ToByte(color.g);
    const int cb = ToByte(color.b);
    for (int py = area.y0; py < area.y1; ++py) {
        const uint8_t* m = mask + static_cast<std::ptrdiff_t>(py - y) * pitch;
        uint8_t* row = mTarget.Row(py);
        for (int px = area.x0; px < area.x1; ++px) {
            const int coverage = m[px - x];
            if (coverage == 0) {
                continue;
            }
            Blend(row + static_cast<size_t>(px) * 4, cr, cg, cb, MulDiv255(coverage, ca));
        }
    }
}

} // namespace engine
