/*
 * Turns an asset path without extension into a file on disk and reads it as text or bytes. Find,
 * LoadText and LoadBytes share the lookup in FindChecked, which checks the path before touching
 * the file system. Nothing is cached, so each call probes the roots again.
 */
#include "engine/platform/Resources.h"

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> FindChecked(std::string_view path) {
    if (!Resources::IsValidAssetPath(path)) {
        Debug::LogError("asset path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // The root is the outer loop, so an earlier root wins whatever the extension: "a/b" with b.png
    // in the first root and b.txt in the second gives the .png.
    for (const std::filesystem::path& root : Paths::AssetRoots()) {
        for (const char* ext : Resources::EXTENSIONS) {
            std::filesystem::path candidate = root / (std::string(path) + ext);
            // With an error code passed in, a probe that fails counts as no file instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

bool Resources::IsValidAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    // Checks one part per pass. "a//b" fails on its empty middle part, and "a/" fails too, because
    // the text after the last slash is empty.
    while (true) {
        std::size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (char c : path) {
        // A backslash is a separator to some tools that write our data; a control byte is never a name.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) { return FindChecked(path); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = FindChecked(path);
    // A missing file returns silently; one that was found but cannot be read is logged below.
    if (!file) return std::nullopt;
    auto text = Files::ReadAllText(*file);
    if (!text) {
        Debug::LogError("asset cannot be read: " + file->string());
        return std::nullopt;
    }
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto file = FindChecked(path);
    if (!file) return std::nullopt;
    auto bytes = Files::ReadAllBytes(*file);
    if (!bytes) Debug::LogError("asset cannot be read: " + file->string());
    return bytes;
}

} // namespace engine
