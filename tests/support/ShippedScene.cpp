/*
 * Cuts a small scene out of a shipped one: the source scene is loaded through the engine's
 * resource lookup, the requested root objects are copied in the order of `objectNames`, and the
 * result is written as an asset of the test.
 */
#include "tests/support/ShippedScene.h"

#include "engine/core/GameError.h"
#include "engine/platform/Resources.h"
#include "tests/support/TestEngine.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace testsupport {

void WriteShippedObjects(TestEngine& env, const std::string& scene,
                         const std::vector<std::string>& objectNames, const std::string& asScene) {
    auto text = engine::Resources::LoadText("Scenes/" + scene);
    if (!text) throw engine::GameError("no shipped scene " + scene);
    const nlohmann::json shipped = nlohmann::json::parse(*text);
    nlohmann::json subset = {{"objects", nlohmann::json::array()}};
    // The first object with a matching name wins. An unknown name throws before anything is
    // written, so no partial scene is left.
    for (const std::string& name : objectNames) {
        auto it = std::find_if(shipped["objects"].begin(), shipped["objects"].end(),
                               [&](const nlohmann::json& o) { return o.value("name", "") == name; });
        if (it == shipped["objects"].end())
            throw engine::GameError("scene " + scene + " has no object " + name);
        subset["objects"].push_back(*it);
    }
    env.WriteAsset("Scenes/" + asScene + ".json", subset.dump());
}

} // namespace testsupport
