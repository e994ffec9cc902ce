/*
 * Resolves text keys to shared sprites and sprites back to keys. A key takes one of three routes:
 * a runtime key looks up a living sprite, a key with '#' goes through its sheet, and a plain path
 * loads a whole picture. Loaded results, failures included, stay in one process-wide cache until
 * ClearCache. KeyOf goes the other way and invents a runtime key for a sprite the cache didn't
 * load.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/core/Debug.h"
#include "engine/platform/Resources.h"
#include "engine/image/ImageCodec.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {

namespace {

inline constexpr std::string_view RUNTIME_PREFIX = "#runtime/";

struct Cache {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string.
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> byKey;
    std::map<std::string, std::vector<std::shared_ptr<const Sprite>>, std::less<>> sheets;
    std::map<const Sprite*, std::string> keys;
    // Weak references, so handing out a key doesn't keep a run-time sprite alive.
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> runtime;
    int nextRuntimeId = 0;
};

Cache& GetCache() {
    static Cache sCache;
    return sCache;
}

std::shared_ptr<const Bitmap> LoadPicture(std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(path);
    if (!bytes) {
        return nullptr;
    }
    std::optional<Bitmap> bitmap = ImageCodec::Decode(*bytes);
    if (!bitmap) {
        Debug::LogError("sprite " + std::string(path) + " is not a PNG or JPEG picture");
        return nullptr;
    }
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

const std::vector<std::shared_ptr<const Sprite>>& LoadSheet(std::string_view sheetPath) {
    Cache& cache = GetCache();
    // The returned reference points into a std::map, where later insertions don't move entries. It
    // stays valid until ClearCache.
    auto it = cache.sheets.find(sheetPath);
    if (it != cache.sheets.end()) {
        return it->second;
    }
    std::vector<std::shared_ptr<const Sprite>> sprites;
    const std::string path(sheetPath);
    if (std::optional<std::string> text = Resources::LoadText(path + ".sheet")) {
        // Loaded once ahead of the loop, so the sprites of the sheet share this one bitmap.
        std::shared_ptr<const Bitmap> texture = LoadPicture(path);
        try {
            const nlohmann::json j = nlohmann::json::parse(*text);
            for (const auto& s : j.at("sprites")) {
                if (!texture) {
                    break;
                }
                auto sprite = std::make_shared<const Sprite>(
                    texture, s.at("x").get<float>(), s.at("y").get<float>(), s.at("width").get<float>(),
                    s.at("height").get<float>(), s.value("pivotX", 0.5f), s.value("pivotY", 0.5f),
                    s.at("name").get<std::string>());
                cache.keys[sprite.get()] = path + "#" + sprite->GetName();
                sprites.push_back(std::move(sprite));
            }
        } catch (const std::exception& e) {
            Debug::LogError("sprite sheet " + path + ".sheet.json is malformed: " + e.what());
            // A missing field or wrong type makes the JSON library throw, and one bad entry then
            // empties the whole sheet rather than leaving part of it.
            sprites.clear();
        }
    }
    // An empty list is stored too, so a missing or malformed sheet isn't read again on the next
    // request.
    return cache.sheets.emplace(path, std::move(sprites)).first->second;
}

} // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view key) {
    Cache& cache = GetCache();
    // This test must precede the search for '#', because runtime keys start with that character
    // and would otherwise be split into an empty sheet path and a name.
    if (key.starts_with(RUNTIME_PREFIX)) {
        auto it = cache.runtime.find(key);
        return it == cache.runtime.end() ? nullptr : it->second.lock();
    }
    const size_t hash = key.find('#');
    if (hash != std::string_view::npos) {
        // The first '#' splits the key: "Sprites/Icons#sword" asks for "sword" in the sheet
        // "Sprites/Icons".
        return Load(key.substr(0, hash), key.substr(hash + 1));
    }
    auto it = cache.byKey.find(key);
    if (it != cache.byKey.end()) {
        return it->second;
    }
    std::shared_ptr<const Sprite> sprite;
    if (std::shared_ptr<const Bitmap> texture = LoadPicture(key)) {
        const auto w = static_cast<float>(texture->GetWidth());
        const auto h = static_cast<float>(texture->GetHeight());
        const std::string path(key);
        const size_t slash = path.rfind('/');
        // The sprite is named after the last path segment, so "Sprites/Icons/sword" gives "sword".
        sprite = std::make_shared<const Sprite>(texture, 0.0f, 0.0f, w, h, 0.5f, 0.5f,
                                                slash == std::string::npos ? path : path.substr(slash + 1));
        cache.keys[sprite.get()] = path;
    }
    // Missing sprites are remembered too, so a screen asking every frame does not hit the disk.
    cache.byKey.emplace(std::string(key), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view sheetPath, std::string_view name) {
    // Names are compared in description order, so the first of two equal names wins.
    for (const auto& sprite : LoadSheet(sheetPath)) {
        if (sprite->GetName() == name) {
            return sprite;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const Sprite>> SpriteLibrary::LoadAll(std::string_view sheetPath) {
    return LoadSheet(sheetPath);
}

std::string SpriteLibrary::KeyOf(const std::shared_ptr<const Sprite>& sprite) {
    if (!sprite) {
        return {};
    }
    Cache& cache = GetCache();
    auto it = cache.keys.find(sprite.get());
    if (it != cache.keys.end()) {
        return it->second;
    }
    // Entries of destroyed sprites are dropped before the search, which keeps the map from growing
    // with each picture ever shown.
    std::erase_if(cache.runtime, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [key, weak] : cache.runtime) {
        // A sprite that already has a runtime key gets the same one again.
        if (weak.lock() == sprite) {
            return key;
        }
    }
    std::string key = std::string(RUNTIME_PREFIX) + std::to_string(++cache.nextRuntimeId);
    cache.runtime.emplace(key, sprite);
    return key;
}

void SpriteLibrary::ClearCache() {
    Cache& cache = GetCache();
    cache.byKey.clear();
    cache.sheets.clear();
    // These keys are raw addresses, and a new sprite could be allocated at an old one, so they go
    // together with the maps that own the sprites. Runtime entries stay: their sprites are owned
    // elsewhere, and keys already handed out must still resolve.
    cache.keys.clear();
}

} // namespace engine
