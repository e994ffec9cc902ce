#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Shipped assets by path without extension ("Texts/japanese", "Sprites/icon_001"), looked up in
// each asset root in turn and, within a root, with each known extension and then as written.
// Paths are relative with "/" separators and stay inside the roots: an absolute path, a ".." part
// or an empty part is refused (logged, nothing returned). A missing asset is nothing, not an error.
class Resources {
public:
    static constexpr std::array<const char*, 9> EXTENSIONS = {".txt", ".json", ".csv", ".bytes", ".png",
                                                              ".jpg", ".wav",  ".ogg", ""};

    // The file's contents as UTF-8 text (a leading byte-order mark is dropped).
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // The file that LoadText / LoadBytes would read.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static bool Exists(std::string_view path) { return Find(path).has_value(); }

    // True for a path the lookup accepts (see above).
    static bool IsValidAssetPath(std::string_view path);
};

} // namespace engine
