/*
 * Tries templates and scenes one by one in the running engine and gathers what goes wrong.
 * AssetNames supplies the names; each template is instantiated and destroyed in an empty scene,
 * then each scene is loaded with a log listener attached, since its failures can arrive as log
 * entries as well as exceptions. One bad asset does not stop the run.
 */
#include "engine/ui/AssetCheck.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace engine {

namespace {

// The set gives a sorted order and merges a name found under several roots into one entry. A root
// without the folder is skipped.
std::set<std::string> AssetNames(const char* folder) {
    std::set<std::string> names;
    for (const std::filesystem::path& root : Paths::AssetRoots()) {
        std::error_code ec;
        const std::filesystem::path dir = root / folder;
        if (!std::filesystem::is_directory(dir, ec)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".json") {
                names.insert(entry.path().stem().string());
            }
        }
    }
    return names;
}

} // namespace

std::vector<AssetCheck::Problem> AssetCheck::LoadEverything() {
    UiTree::EnsureWidgetsRegistered();
    std::vector<Problem> problems;
    Engine& engine = Engine::Get();
    SceneManager::CreateEmptyScene("AssetCheck");
    for (const std::string& name : AssetNames("Prefabs")) {
        const std::string path = "Prefabs/" + name;
        try {
            GameObject& object = Instantiate(LoadTemplate(path));
            Destroy(object);
        } catch (const std::exception& e) {
            problems.push_back({path, e.what()});
        }
        // Passes one frame of zero length between templates, whether or not this one loaded.
        engine.Step(0.0f);
    }
    for (const std::string& name : AssetNames("Scenes")) {
        const std::string path = "Scenes/" + name;
        std::vector<std::string> failures;
        // The listener refers to this iteration's failures, so it must be removed before they go
        // out of scope; catching exceptions below ensures Unsubscribe is reached.
        const int token = Debug::Subscribe([&](const LogEntry& entry) {
            // Only the loader's own failures: a scene's controllers may rely on services a check run lacks.
            if (entry.kind == LogKind::Exception &&
                (entry.context.starts_with("loading scene") || entry.context.starts_with("building scene"))) {
                failures.push_back(entry.text);
            }
        });
        try {
            SceneManager::LoadScene(name);
            engine.Step(0.0f);
        } catch (const std::exception& e) {
            failures.push_back(e.what());
        }
        Debug::Unsubscribe(token);
        // A scene can yield several problems, one for each collected message.
        for (std::string& f : failures) {
            problems.push_back({path, std::move(f)});
        }
    }
    SceneManager::CreateEmptyScene("AssetCheck");
    return problems;
}

} // namespace engine
