#include "tools/gamedata/GameDataBuilder.h"
#include "tools/gamedata/GameDataSource.h"
#include "tools/gamedata/GameDataSprites.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// 3 x 5 glyphs, one row per 3-bit number, top row first.
const std::array<uint8_t, 5>* Glyph(char c) {
    // The order fixes the indexes used below: digits from 0, letters from 10, then the underscore
    // at 36 and the hyphen at 37. A new glyph belongs at the end, with the array size raised.
    static const std::array<std::array<uint8_t, 5>, 38> GLYPHS{{
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
        {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, // 0-9
        {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6}, {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
        {3, 4, 5, 5, 3}, {5, 5, 7, 5, 5}, {7, 2, 2, 2, 7}, {1, 1, 1, 5, 2}, {5, 5, 6, 5, 5}, {4, 4, 4, 4, 7},
        {5, 7, 7, 5, 5}, {6, 5, 5, 5, 5}, {2, 5, 5, 5, 2}, {6, 5, 6, 4, 4}, {2, 5, 5, 6, 3}, {6, 5, 6, 5, 5},
        {3, 4, 2, 1, 6}, {7, 2, 2, 2, 2}, {5, 5, 5, 5, 7}, {5, 5, 5, 5, 2}, {5, 5, 7, 7, 5}, {5, 5, 2, 5, 5},
        {5, 5, 2, 2, 2}, {7, 1, 2, 4, 7}, // A-Z
        {0, 0, 0, 0, 7}, {0, 0, 7, 0, 0}, // _ -
    }};
    if (c >= '0' && c <= '9') {
        return &GLYPHS[static_cast<std::size_t>(c - '0')];
    }
    if (c >= 'a' && c <= 'z') {
        // Small letters share the glyphs of the capitals.
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return &GLYPHS[static_cast<std::size_t>(10 + c - 'A')];
    }
    if (c == '_') {
        return &GLYPHS[36];
    }
    if (c == '-') {
        return &GLYPHS[37];
    }
    // Any other character has no glyph, and Text leaves its place blank.
    return nullptr;
}

// Four bytes per pixel in the order red, green, blue, alpha, rows from the top with no padding. It
// starts fully transparent. The colours passed to its methods hold the same four parts from the
// highest byte to the lowest.
struct Picture {
    int width;
    int height;
    std::vector<uint8_t> rgba;

    Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

    // Cuts the rectangle to the picture, so callers may draw past the edges: x0 = -2 with w = 5
    // paints columns 0 to 2. A width or height of zero or less paints nothing. Pixels are
    // replaced, alpha included, so later shapes cover earlier ones.
    void Fill(int x0, int y0, int w, int h, uint32_t colour) {
        for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y) {
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) {
                uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
                p[0] = static_cast<uint8_t>(colour >> 24);
                p[1] = static_cast<uint8_t>(colour >> 16);
                p[2] = static_cast<uint8_t>(colour >> 8);
                p[3] = static_cast<uint8_t>(colour);
            }
        }
    }

    // Walks the bounding box, cut to the picture, and paints the pixels whose centre lies inside.
    // With centre (2, 2) and both radii 2, pixel (0, 0) gives 0.5625 + 0.5625 = 1.125 and stays
    // out, while (1, 0) gives 0.0625 + 0.5625 = 0.625 and is painted. The radii divide, so they
    // must not be zero.
    void Ellipse(float cx, float cy, float rx, float ry, uint32_t colour) {
        for (int y = std::max(0, static_cast<int>(cy - ry));
             y <= std::min(height - 1, static_cast<int>(cy + ry)); ++y) {
            for (int x = std::max(0, static_cast<int>(cx - rx));
                 x <= std::min(width - 1, static_cast<int>(cx + rx)); ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
                const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
                if (dx * dx + dy * dy <= 1.0f) Fill(x, y, 1, 1, colour);
            }
        }
    }

    // Centred text at the given scale, white on a dark outline so it reads on any colour.
    void Text(const std::string& text, int centreY, int scale) {
        // A character takes four units, three of glyph and one of gap, and the last gap is
        // dropped: 3 characters at scale 2 are 3 * 4 * 2 - 2 = 22 wide.
        int textWidth = static_cast<int>(text.size()) * 4 * scale - scale;
        int x0 = (width - textWidth) / 2;
        int y0 = centreY - 5 * scale / 2;
        // The dark pass paints the whole text with blocks one pixel larger on each side, then the
        // white pass goes on top. Doing both passes per character would let an outline cover its
        // neighbour's white.
        for (uint32_t colour : {0x202020ffu, 0xffffffffu}) {
            int grow = colour == 0xffffffffu ? 0 : 1;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const std::array<uint8_t, 5>* glyph = Glyph(text[i]);
                if (glyph == nullptr) {
                    continue;
                }
                for (int row = 0; row < 5; ++row) {
                    for (int col = 0; col < 3; ++col) {
                        // The highest of the three bits is the left column, so a row of 5 sets the
                        // two outer pixels.
                        if (((*glyph)[static_cast<std::size_t>(row)] >> (2 - col)) & 1) {
                            Fill(x0 + (static_cast<int>(i) * 4 + col) * scale - grow, y0 + row * scale - grow,
                                 scale + 2 * grow, scale + 2 * grow, colour);
                        }
                    }
                }
            }
        }
    }
};

uint32_t Hash(const std::string& text) {
    // The 32-bit FNV-1a hash, with its usual start value and prime. The multiplication wraps
    // around by design. Unlike std::hash, it gives the same number on every platform, which keeps
    // the colours stable.
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// A bright, saturated colour of its own for every path.
uint32_t ColourOf(const std::string& path) {
    uint32_t hash = Hash(path);
    // Hue, saturation and brightness start from different bits of the hash, so they vary apart.
    // The ranges are 0 to 359, 0.55 to 0.84 and 0.70 to 0.94, which rules out grey and very dark
    // colours.
    float hue = static_cast<float>(hash % 360u);
    float s = 0.55f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    float v = 0.70f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
    // The usual HSV to RGB conversion: c is the strongest part above the common base, x the middle
    // one, and the sector of the hue decides which channels get them. Hue 90 gives h = 1.5 and x =
    // c / 2, so case 1 sets red to half of green.
    float c = v * s;
    float h = hue / 60.0f;
    float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c;
        g = x;
        break;
    case 1:
        r = x;
        g = c;
        break;
    case 2:
        g = c;
        b = x;
        break;
    case 3:
        g = x;
        b = c;
        break;
    case 4:
        r = x;
        b = c;
        break;
    // Sector 5, since the hue stays below 360.
    default:
        r = c;
        b = x;
        break;
    }
    // The base added to all three channels lifts the strongest to v; the 0.5 in the conversion
    // rounds to the nearest byte.
    float m = v - c;
    auto byte = [m](float f) { return static_cast<uint32_t>((f + m) * 255.0f + 0.5f); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | 0xffu;
}

std::string Encode(const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only reports the size needed. The row stride of 0 means the
    // rows follow each other without padding, as they do in Picture.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("png: ") + image.message);
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("png: ") + image.message);
    }
    // The second call sets size to the bytes really written, so the string is cut to that.
    bytes.resize(size);
    return bytes;
}

// The folder's tag (two letters) above the id or name, on the path's own colour.
Picture Placeholder(const std::string& path, int width, int height) {
    Picture picture(width, height);
    uint32_t colour = ColourOf(path);
    // Painting the whole tile dark and then a smaller rectangle inside it leaves a border two
    // pixels wide.
    picture.Fill(0, 0, width, height, 0x303030ffu);
    picture.Fill(2, 2, width - 4, height - 4, colour);
    std::filesystem::path p(path);
    std::string label = p.filename().string();
    std::string folder = p.parent_path().filename().string();
    // Shortens the prefix to leave room for larger text: "class_12" becomes "C12".
    if (label.rfind("class_", 0) == 0) {
        label = "C" + label.substr(6);
    }
    picture.Text(folder.substr(0, 2), height / 5, std::max(1, height / 40));
    // Takes the largest scale that fits the width less 8 pixels, but no more than a twelfth of the
    // height. On a 64 x 64 tile a 5-letter label gets min(5, 56 / 20) = 2. A long label stays at
    // scale 1 and is cut at the edges by Fill. The inner max keeps an empty label from dividing by
    // zero.
    int scale = std::max(
        1, std::min(height / 12, (width - 8) / std::max<int>(1, static_cast<int>(label.size()) * 4)));
    picture.Text(label, height / 2 + height / 10, scale);
    return picture;
}

// A stage's backdrop: a sky fading to the horizon, two rows of hills and the ground, tinted by the
// path's own colour so that every stage looks different and nothing reads as a label behind the fight.
Picture Backdrop(const std::string& path, int width, int height) {
    Picture picture(width, height);
    const uint32_t tint = ColourOf(path);
    auto channel = [](uint32_t colour, int shift) { return static_cast<float>((colour >> shift) & 0xffu); };
    // Moves each channel from a to b by the share t and makes the result opaque: black towards
    // white at 0.25 gives 63.75, rounded to 64.
    auto mix = [&](uint32_t a, uint32_t b, float t) {
        uint32_t out = 0xffu;
        for (int shift : {24, 16, 8}) {
            const float v = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t;
            out |= static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f) << shift;
        }
        return out;
    };
    const uint32_t skyTop = mix(0x1c2a55ffu, tint, 0.15f);
    const uint32_t skyLow = mix(0xbcd6ecffu, tint, 0.25f);
    const uint32_t farHill = mix(mix(tint, 0x6a7a9affu, 0.55f), 0x000000ffu, 0.15f);
    const uint32_t nearHill = mix(tint, 0x000000ffu, 0.35f);
    const uint32_t ground = mix(tint, 0x2a2a22ffu, 0.6f);
    // For a height of 320 the horizon is at row 144.
    const int horizon = height * 45 / 100;
    // Between 0 and 6.27, about one full turn of the sine, so the path also shifts the shape of
    // the hills.
    const float phase = static_cast<float>(Hash(path) % 628u) / 100.0f;
    for (int y = 0; y < height; ++y) {
        // The sky reaches its low colour at the horizon and keeps it below, where the hills and
        // ground cover it.
        const float t = std::min(1.0f, static_cast<float>(y) / static_cast<float>(horizon));
        picture.Fill(0, y, width, 1, mix(skyTop, skyLow, t));
    }
    for (int x = 0; x < width; ++x) {
        const float fx = static_cast<float>(x) / static_cast<float>(width);
        // The far hills rise 4 to 32 pixels above the horizon and the near ones start 0 to 20
        // below it. Each column is filled down to the bottom, so the order far, near, ground is
        // what puts the closer layers in front. These heights are in pixels and do not grow with
        // the picture.
        const int far = horizon - static_cast<int>(18.0f + 14.0f * std::sin(fx * 7.0f + phase));
        const int near = horizon + static_cast<int>(10.0f + 10.0f * std::sin(fx * 4.0f + phase * 1.7f));
        picture.Fill(x, far, 1, height - far, farHill);
        picture.Fill(x, near, 1, height - near, nearHill);
    }
    picture.Fill(0, horizon + 40, width, height - horizon - 40, ground);
    return picture;
}

// A face for the talk windows: a girl or a slime, with eyes, mouth and marks after the
// expression number (1 normal, 2 smile, 3 anger, 4 shy, 5 closed eyes, 6 sad, 7 pain, 8 talk,
// 9 full smile, 10 grin).
Picture Face(bool slime, int face, int size) {
    Picture p(size, size);
    // All positions are laid out on a grid of 128, and u scales them: at size 192 it is 1.5.
    const float u = static_cast<float>(size) / 128.0f;
    p.Fill(0, 0, size, size, slime ? 0xdff3f0ffu : 0xfbe6ecffu);
    const uint32_t ink = 0x3a2a2aff;
    float eyeY = 70 * u;
    if (slime) {
        p.Ellipse(64 * u, 84 * u, 54 * u, 40 * u, 0x3f9fd8ffu);
        p.Ellipse(64 * u, 76 * u, 50 * u, 30 * u, 0x62b9ecffu);
        p.Ellipse(40 * u, 62 * u, 10 * u, 6 * u, 0xd6f0ffffu);
        // The slime's eyes sit lower than the girl's; the mouth and marks are placed from eyeY and
        // follow.
        eyeY = 80 * u;
    } else {
        p.Ellipse(64 * u, 58 * u, 50 * u, 48 * u, 0x6b3f2affu); // hair
        p.Fill(static_cast<int>(14 * u), static_cast<int>(58 * u), static_cast<int>(100 * u),
               static_cast<int>(60 * u), 0x6b3f2affu);
        p.Ellipse(64 * u, 72 * u, 40 * u, 42 * u, 0xffe0c8ffu); // face
        p.Fill(static_cast<int>(24 * u), static_cast<int>(30 * u), static_cast<int>(80 * u),
               static_cast<int>(18 * u),
               0x6b3f2affu); // fringe
    }
    // Smile, closed eyes and full smile share the same flat line for an eye.
    const bool closed = face == 5 || face == 2 || face == 9;
    // Draws the left eye, then the right. Multiplying by side mirrors an offset, while the
    // highlight below uses none, so it is at the upper left in both eyes.
    for (float side : {-1.0f, 1.0f}) {
        const float ex = 64 * u + side * 18 * u;
        if (closed) {
            // The minimum of two pixels keeps thin lines visible when the picture is small.
            p.Fill(static_cast<int>(ex - 7 * u), static_cast<int>(eyeY), static_cast<int>(14 * u),
                   std::max(2, static_cast<int>(3 * u)), ink);
        } else if (face == 7) { // pain: squeezed
            p.Fill(static_cast<int>(ex - 7 * u), static_cast<int>(eyeY - 3 * u), static_cast<int>(14 * u),
                   std::max(2, static_cast<int>(3 * u)), ink);
            p.Fill(static_cast<int>(ex - 7 * u), static_cast<int>(eyeY + 3 * u), static_cast<int>(14 * u),
                   std::max(2, static_cast<int>(3 * u)), ink);
        } else {
            p.Ellipse(ex, eyeY, 6 * u, 9 * u, ink);
            p.Ellipse(ex - 2 * u, eyeY - 3 * u, 2 * u, 3 * u, 0xffffffffu);
        }
        if (face == 3) { // anger: slanted brows
            for (int k = 0; k < 10; ++k)
                p.Fill(static_cast<int>(ex + side * (k - 5) * u),
                       static_cast<int>(eyeY - 18 * u + k * u * 0.6f), std::max(2, static_cast<int>(2 * u)),
                       std::max(2, static_cast<int>(2 * u)), ink);
        }
        // Shy and full smile get a blush on both cheeks.
        if (face == 4 || face == 9) p.Ellipse(ex + side * 6 * u, eyeY + 14 * u, 8 * u, 4 * u, 0xf59ab0ffu);
        // A single tear, under the right eye only.
        if (face == 6 && side > 0) p.Ellipse(ex + 4 * u, eyeY + 14 * u, 3 * u, 6 * u, 0x7cc8ffffu);
    }
    const float my = eyeY + 24 * u;
    // 26 wide for the full smile and grin, 12 for anger and sad, 16 for the rest, all scaled by u.
    const int mw = static_cast<int>((face == 10 || face == 9 ? 26 : face == 3 || face == 6 ? 12 : 16) * u);
    // Talk, full smile and smile get an open mouth, tallest for talk; the others get a straight
    // line. A number without a case of its own thus ends up with open eyes and a plain mouth.
    if (face == 8 || face == 9 || face == 2) {
        p.Ellipse(64 * u, my, static_cast<float>(mw) / 2.0f, (face == 8 ? 7 : 5) * u, 0xb0404aff);
    } else {
        p.Fill(static_cast<int>(64 * u) - mw / 2, static_cast<int>(my), mw,
               std::max(2, static_cast<int>(3 * u)), ink);
    }
    return p;
}

// The standing girl of the talk scenes: the face on a simple dress.
Picture FullBody(int face) {
    Picture p(256, 512);
    // Drawn at its own size first, because the face's layout always fills a square picture.
    Picture head = Face(false, face, 192);
    p.Fill(0, 0, 256, 512, 0x00000000u);
    p.Fill(48, 200, 160, 260, 0x6c86c8ffu);
    p.Fill(78, 200, 100, 40, 0xffffffffu);
    p.Fill(60, 460, 40, 52, 0xffe0c8ffu);
    p.Fill(156, 460, 40, 52, 0xffe0c8ffu);
    // Copies the head row by row to column 32 and row 16, which centres it: 32 + 192 + 32 = 256.
    // The pixels are replaced with the face's background included, and the head ends at row 207,
    // so it covers the first 8 rows of the dress. It must come after the dress.
    for (int y = 0; y < 192; ++y)
        std::copy_n(&head.rgba[static_cast<std::size_t>(y * 192 * 4)], 192 * 4,
                    &p.rgba[static_cast<std::size_t>((y + 16) * 256 + 32) * 4]);
    return p;
}

// A rarity badge without lettering (the rows write "R", "SR" or "UR" on it): grey, blue, gold
// and purple, with a lighter upper band.
Picture RarityBadge(int rank) {
    static const std::array<uint32_t, 4> COLOURS{0x8a8a8affu, 0x3f7fd0ffu, 0xd39a1cffu, 0x9a3fc8ffu};
    // A rank outside 0 to 3 takes the nearest colour instead of reading past the array.
    const uint32_t colour = COLOURS[static_cast<std::size_t>(std::clamp(rank, 0, 3))];
    Picture p(48, 28);
    p.Fill(0, 0, 48, 28, 0x202020ffu);
    p.Fill(1, 1, 46, 26, colour);
    // Averages each channel with 255, so 63 becomes 159, and makes the result opaque.
    const uint32_t light = ((((colour >> 24) & 0xff) + 255) / 2) << 24 |
                           ((((colour >> 16) & 0xff) + 255) / 2) << 16 |
                           ((((colour >> 8) & 0xff) + 255) / 2) << 8 | 0xffu;
    p.Fill(1, 1, 46, 9, light);
    return p;
}

// The mark of a finished tutorial quest: a green disc with a dark rim and a white tick.
Picture DoneMark() {
    constexpr int SIZE = 64;
    Picture p(SIZE, SIZE);
    // The larger disc goes first; the smaller one on top leaves three pixels of it as the rim.
    p.Ellipse(32, 32, 31, 31, 0x1f4a22ffu);
    p.Ellipse(32, 32, 28, 28, 0x3fae4affu);
    // The tick: a short stroke down to the right, then a long one up to the right.
    auto segment = [&p](float x0, float y0, float x1, float y1) {
        // A line made of 65 overlapping discs. The longer stroke is about 30 pixels, so the discs
        // lie half a pixel apart and leave no gaps.
        for (int i = 0; i <= 64; ++i) {
            const float t = static_cast<float>(i) / 64.0f;
            p.Ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 4.5f, 4.5f, 0xffffffffu);
        }
    };
    segment(17, 33, 28, 44);
    // Starts where the short stroke ends, which joins the two.
    segment(28, 44, 48, 21);
    return p;
}

// The pointing hint's mark: an arrow along the diagonal whose tip is the picture's top-left
// corner, pale yellow with a dark rim.
Picture Pointer() {
    Picture p(96, 96);
    // The first pass draws the arrow dark and 3 pixels larger, the second draws it in yellow on
    // top, which leaves the rim.
    for (int pass = 0; pass < 2; ++pass) {
        const float rim = pass == 0 ? 3.0f : 0.0f;
        const uint32_t colour = pass == 0 ? 0x2a2a2affu : 0xfff3a0ffu;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                // Measures the pixel along the diagonal from the top-left corner, and across as
                // its distance from that diagonal. Taking off 2 moves the yellow tip inwards and
                // leaves room for the rim.
                const float along = (static_cast<float>(x + y) + 1.0f) / std::sqrt(2.0f) - 2.0f;
                const float across = std::abs(static_cast<float>(x - y)) / std::sqrt(2.0f);
                // The head widens by 0.75 for each pixel along, to a half width of 33 at 44. The
                // shaft starts at 30, inside the head, so the two join without a gap.
                const bool head = along >= -rim && along <= 44.0f + rim && across <= along * 0.75f + rim;
                const bool shaft = along >= 30.0f && along <= 118.0f + rim && across <= 9.0f + rim;
                if (head || shaft) p.Fill(x, y, 1, 1, colour);
            }
        }
    }
    return p;
}

// The battle's hit effects: for each weapon animation a burst of strokes in its own colour
// (slashes, thrusts, blows, shots), the counter's orange star, the heal's green crosses and the
// soft glow behind a resting drop. Soft edges come from the alpha falling off with the distance.
void PaintBattleEffects(const std::filesystem::path& out) {
    constexpr int SIZE = 128;
    // Red, green and blue only, without the alpha byte that Fill expects; blend gets the alpha
    // separately.
    const std::array<uint32_t, 10> colours{0xfff4d0u, 0xc8f0ffu, 0xffb0a0u, 0xd8ffb0u, 0xfff080u,
                                           0xffc0f0u, 0xb0c8ffu, 0xffffffu, 0xff9040u, 0x80ffe0u};
    // Keeps the stronger alpha instead of mixing: a pixel at 200 ignores a new 120 but is replaced
    // by 230. Crossing strokes therefore neither add up nor rub each other out with their faint
    // edges. Points outside the picture are skipped.
    auto blend = [](Picture& p, int x, int y, uint32_t rgb, float alpha) {
        if (x < 0 || y < 0 || x >= p.width || y >= p.height || alpha <= 0.0f) return;
        uint8_t* px = &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)];
        const auto a = static_cast<uint8_t>(std::min(255.0f, alpha * 255.0f));
        if (a <= px[3]) return;
        px[0] = static_cast<uint8_t>(rgb >> 16);
        px[1] = static_cast<uint8_t>(rgb >> 8);
        px[2] = static_cast<uint8_t>(rgb);
        px[3] = a;
    };
    // A stroke from (x0, y0) to (x1, y1), thickest in its middle.
    auto stroke = [&](Picture& p, float x0, float y0, float x1, float y1, float width, uint32_t rgb) {
        const float dx = x1 - x0, dy = y1 - y0;
        // Divides below, so the two ends of a stroke must differ.
        const float len2 = dx * dx + dy * dy;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                // u is the nearest point of the stroke, from 0 at the start to 1 at the end, and d
                // the distance to it. Clamping rounds off the ends.
                const float u = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
                const float d = std::hypot(x - (x0 + u * dx), y - (y0 + u * dy));
                // A quarter of the width at the ends and all of it in the middle: 2.5 to 10 for a
                // width of 10. The opacity then falls evenly with the distance, to one half at
                // half that width.
                const float w = width * (0.25f + 0.75f * std::sin(u * 3.14159f));
                blend(p, x, y, rgb, 1.0f - d / std::max(1.0f, w));
            }
        }
    };
    for (int id = 0; id < 10; ++id) {
        Picture p(SIZE, SIZE);
        const uint32_t rgb = colours[static_cast<std::size_t>(id)];
        // One, two or three strokes, repeating with the id: 0 gives 1, 1 gives 2, 2 gives 3, 3
        // gives 1 again.
        const int strokes = 1 + id % 3;
        for (int k = 0; k < strokes; ++k) {
            // Spreads the strokes evenly around the middle: -26, 0 and 26 for three, -13 and 13
            // for two.
            const float off = (static_cast<float>(k) - (strokes - 1) / 2.0f) * 26.0f;
            if (id >= 7) { // blows: a star of short strokes
                for (int r = 0; r < 8; ++r) {
                    // Eight rays 45 degrees apart. Each further star is turned by 0.3 radians so
                    // that it does not hide the one before.
                    const float a = static_cast<float>(r) * 0.785f + static_cast<float>(k) * 0.3f;
                    stroke(p, 64, 64, 64 + std::cos(a) * 58, 64 + std::sin(a) * 58, 9, rgb);
                }
            } else if (id % 2 == 0) {
                stroke(p, 12 + off, 12, 116 + off, 116, 10, rgb);
            } else {
                stroke(p, 116 + off, 14, 12 + off, 114, 10, rgb);
            }
        }
        GameDataBuilder::WriteIfChanged(
            out / ("Sprites/Image/Battle/Effect/weapon_" + std::to_string(id) + ".png"), Encode(p));
    }
    Picture counter(SIZE, SIZE);
    for (int r = 0; r < 12; ++r) {
        const float a = static_cast<float>(r) * 0.5236f;
        // Twelve rays 30 degrees apart, long and short in turn, make the star.
        const float len = r % 2 == 0 ? 60.0f : 36.0f;
        stroke(counter, 64, 64, 64 + std::cos(a) * len, 64 + std::sin(a) * len, 12, 0xffa020u);
    }
    GameDataBuilder::WriteIfChanged(out / "Sprites/Image/Battle/Effect/counter.png", Encode(counter));
    Picture heal(SIZE, SIZE);
    // Centre and half arm length of each cross; the strokes are 0.45 times as thick as the arm is
    // long.
    for (auto [cx, cy, s] : std::vector<std::array<float, 3>>{
             {64, 60, 30}, {30, 90, 16}, {98, 86, 18}, {40, 30, 12}, {92, 28, 14}}) {
        stroke(heal, cx - s, cy, cx + s, cy, s * 0.45f, 0x70ff9cu);
        stroke(heal, cx, cy - s, cx, cy + s, s * 0.45f, 0x70ff9cu);
    }
    GameDataBuilder::WriteIfChanged(out / "Sprites/Image/Battle/Effect/heal.png", Encode(heal));
    Picture glow(SIZE, SIZE);
    // Full opacity at the centre, none from 64 pixels on, so the corners stay transparent.
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            blend(glow, x, y, 0xffffffu, 1.0f - std::hypot(x - 63.5f, y - 63.5f) / 64.0f);
    GameDataBuilder::WriteIfChanged(out / "Sprites/Image/Battle/Effect/glow.png", Encode(glow));
}

} // namespace

// placeholder_art <source folder> <output assets folder>
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: placeholder_art <source folder> <output assets folder>\n";
        return 2;
    }
    try {
        GameDataSource source = GameDataSource::LoadDirectory(argv[1]);
        std::filesystem::path out = argv[2];
        for (const std::string& path : GameDataSprites::ReachablePaths(source)) {
            std::filesystem::path file = out / (path + ".png");
            if (path == "Sprites/Image/one_pixel_transparency") {
                GameDataBuilder::WriteIfChanged(file, Encode(Picture(1, 1)));
            } else if (path == GameDataSprites::CHARACTER_SHEET) {
                constexpr int FRAMES = 8;
                Picture sheet(64 * FRAMES, 64);
                std::string json = "{\"sprites\": [";
                for (int i = 0; i < FRAMES; ++i) {
                    // The frame number goes into the path, so each frame gets its own colour and a
                    // label that ends in its number.
                    Picture frame = Placeholder(path + std::to_string(i), 64, 64);
                    for (int y = 0; y < 64; ++y) {
                        // Places frame i at column i * 64, one row at a time, since the sheet's
                        // rows are 8 frames long.
                        std::copy_n(&frame.rgba[static_cast<std::size_t>(y * 64 * 4)], 64 * 4,
                                    &sheet.rgba[static_cast<std::size_t>((y * sheet.width + i * 64) * 4)]);
                    }
                    // Has to match the copy above, as it tells where each frame lies: frame 3 is
                    // at x 192.
                    json += std::string(i == 0 ? "" : ", ") + "{\"name\": \"actor_sp000_" +
                            std::to_string(i) + "\", \"x\": " + std::to_string(i * 64) +
                            ", \"y\": 0, \"width\": 64, \"height\": 64}";
                }
                json += "]}\n";
                GameDataBuilder::WriteIfChanged(file, Encode(sheet));
                GameDataBuilder::WriteIfChanged(out / (path + ".sheet.json"), json);
            } else if (path.rfind("Sprites/Icon/Menu/rare", 0) == 0) {
                // The prefix is 22 characters long, so the number starts there: "rare2" gives rank
                // 2. Text that is not a number gives 0.
                GameDataBuilder::WriteIfChanged(file, Encode(RarityBadge(std::atoi(path.c_str() + 22))));
            } else if (path.rfind("Sprites/Image/Dungeon/Background/", 0) == 0) {
                GameDataBuilder::WriteIfChanged(file, Encode(Backdrop(path, 180, 320)));
            } else if (path == "Sprites/Icon/Npc/99999") {
                GameDataBuilder::WriteIfChanged(file, Encode(DoneMark()));
            } else if (path.rfind("Sprites/Image/Dungeon/Thumb/", 0) == 0) {
                GameDataBuilder::WriteIfChanged(file, Encode(Placeholder(path, 128, 96)));
            } else {
                GameDataBuilder::WriteIfChanged(file, Encode(Placeholder(path, 64, 64)));
            }
        }
        // Written on every run, whether or not the data refers to them.
        for (int face = 1; face <= 10; ++face) {
            GameDataBuilder::WriteIfChanged(
                out / ("Sprites/Image/Character/Face/" + std::to_string(face) + ".png"),
                Encode(Face(false, face, 128)));
            GameDataBuilder::WriteIfChanged(out / ("Sprites/Image/Slime/" + std::to_string(face) + ".png"),
                                            Encode(Face(true, face, 128)));
        }
        // Only these six expressions get a standing figure.
        for (int face : {1, 2, 5, 8, 9, 10}) {
            GameDataBuilder::WriteIfChanged(
                out / ("Sprites/Image/Character/FullBady/" + std::to_string(face) + ".png"),
                Encode(FullBody(face)));
        }
        GameDataBuilder::WriteIfChanged(out / "Sprites/Image/UI/pointer.png", Encode(Pointer()));
        PaintBattleEffects(out);
    } catch (const std::exception& e) {
        // Files are written one at a time, so those finished before the error stay in place.
        std::cerr << "placeholder_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
