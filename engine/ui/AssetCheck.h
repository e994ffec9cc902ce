#pragma once

#include <string>
#include <vector>

namespace engine {

// Loads every shipped template (assets/Prefabs/*.json) and scene (assets/Scenes/*.json) of every
// asset root and reports each one that does not load, with the loader's message (file, field and
// the reference or class at fault). Needs a live engine; leaves the active scene empty.
class AssetCheck {
public:
    struct Problem {
        std::string asset; // "Prefabs/Name" or "Scenes/Name"
        std::string message;
    };
    static std::vector<Problem> LoadEverything();
};

} // namespace engine
