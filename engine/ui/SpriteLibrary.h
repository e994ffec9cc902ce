#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sprites by asset path, loaded once and shared. "Sprites/Icons/sword" reads the PNG of that path;
// a sprite sheet is a PNG with a description "<path>.sheet.json" beside it:
//   {"sprites": [{"name": "sword", "x": 0, "y": 0, "width": 64, "height": 64,
//                 "pivotX": 0.5, "pivotY": 0.5}, ...]}
// (x, y from the picture's top-left; pivot optional). A sub-sprite's key is "<path>#<name>".
class SpriteLibrary {
public:
    // The whole picture, or a sub-sprite for a "<sheet>#<name>" key; nullptr when missing or not a
    // picture.
    static std::shared_ptr<const Sprite> Load(std::string_view key);
    static std::shared_ptr<const Sprite> Load(std::string_view sheetPath, std::string_view name);
    // Every sub-sprite of a sheet in description order; empty when there is no description.
    static std::vector<std::shared_ptr<const Sprite>> LoadAll(std::string_view sheetPath);

    // The key Load() resolves back to this sprite. A sprite made at run time (decoded bytes) gets a
    // key valid while the sprite lives, so a cloned widget can show the same picture.
    static std::string KeyOf(const std::shared_ptr<const Sprite>& sprite);

    // Forgets cached pictures (tests that switch asset roots).
    static void ClearCache();
};

} // namespace engine
