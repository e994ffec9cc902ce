#include "data/tables/master/GameDataBuilder.h"
#include "data/tables/master/GameDataSource.h"
#include "data/tables/master/GameDataSprites.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// 3 x 5 glyphs, one row per 3-bit number, top row first.
const std::array<uint8_t, 5>* Glyph(char c) {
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
    return nullptr;
}

struct Picture {
    int width;
    int height;
    std::vector<uint8_t> rgba;

    Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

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

    // Centred text at the given scale, white on a dark outline so it reads on any colour.
    void Text(const std::string& text, int centreY, int scale) {
        int textWidth = static_cast<int>(text.size()) * 4 * scale - scale;
        int x0 = (width - textWidth) / 2;
        int y0 = centreY - 5 * scale / 2;
        for (uint32_t colour : {0x202020ffu, 0xffffffffu}) {
            int grow = colour == 0xffffffffu ? 0 : 1;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const std::array<uint8_t, 5>* glyph = Glyph(text[i]);
                if (glyph == nullptr) {
                    continue;
                }
                for (int row = 0; row < 5; ++row) {
                    for (int col = 0; col < 3; ++col) {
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
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// A bright, saturated colour of its own for every path.
uint32_t ColourOf(const std::string& path) {
    uint32_t hash = Hash(path);
    float hue = static_cast<float>(hash % 360u);
    float s = 0.55f + static_cast<float>((hash >> 9) % 30u) / 100.0f;
    float v = 0.70f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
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
    default:
        r = c;
        b = x;
        break;
    }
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
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("png: ") + image.message);
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("png: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

// The folder's tag (two letters) above the id or name, on the path's own colour.
Picture Placeholder(const std::string& path, int width, int height) {
    Picture picture(width, height);
    uint32_t colour = ColourOf(path);
    picture.Fill(0, 0, width, height, 0x303030ffu);
    picture.Fill(2, 2, width - 4, height - 4, colour);
    std::filesystem::path p(path);
    std::string label = p.filename().string();
    std::string folder = p.parent_path().filename().string();
    if (label.rfind("class_", 0) == 0) {
        label = "C" + label.substr(6);
    }
    picture.Text(folder.substr(0, 2), height / 5, std::max(1, height / 40));
    int scale = std::max(
        1, std::min(height / 12, (width - 8) / std::max<int>(1, static_cast<int>(label.size()) * 4)));
    picture.Text(label, height / 2 + height / 10, scale);
    return picture;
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
                    Picture frame = Placeholder(path + std::to_string(i), 64, 64);
                    for (int y = 0; y < 64; ++y) {
                        std::copy_n(&frame.rgba[static_cast<std::size_t>(y * 64 * 4)], 64 * 4,
                                    &sheet.rgba[static_cast<std::size_t>((y * sheet.width + i * 64) * 4)]);
                    }
                    json += std::string(i == 0 ? "" : ", ") + "{\"name\": \"actor_sp000_" +
                            std::to_string(i) + "\", \"x\": " + std::to_string(i * 64) +
                            ", \"y\": 0, \"width\": 64, \"height\": 64}";
                }
                json += "]}\n";
                GameDataBuilder::WriteIfChanged(file, Encode(sheet));
                GameDataBuilder::WriteIfChanged(out / (path + ".sheet.json"), json);
            } else if (path.rfind("Sprites/Image/Dungeon/Background/", 0) == 0) {
                GameDataBuilder::WriteIfChanged(file, Encode(Placeholder(path, 180, 320)));
            } else if (path.rfind("Sprites/Image/Dungeon/Thumb/", 0) == 0) {
                GameDataBuilder::WriteIfChanged(file, Encode(Placeholder(path, 128, 96)));
            } else {
                GameDataBuilder::WriteIfChanged(file, Encode(Placeholder(path, 64, 64)));
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "placeholder_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
