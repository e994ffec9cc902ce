#pragma once

#include "tools/gamedata/GameDataSource.h"

#include <set>
#include <string>

// Every sprite path the content makes reachable through the sprite lookup (without extension),
// named by the ids the code passes: items, chips, talents, members, enemies by iconId, NPCs,
// states by iconId, class and menu icons, stage thumbnails and backgrounds by backviewId, the
// tutorial's and the special entries' pictures, and the character sheet.
class GameDataSprites {
public:
    static constexpr const char* CHARACTER_SHEET = "Sprites/Icon/Character/chip";
    static constexpr const char* CHARACTER_SPRITE = "actor_sp000_4";

    static std::set<std::string> ReachablePaths(const GameDataSource& source);
};
