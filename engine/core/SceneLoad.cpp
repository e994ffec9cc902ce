#include "engine/core/Debug.h"
#include "engine/core/EngineCore.h"

// A scene asked for during a frame replaces the active one at the end of that frame, after the
// frame's teardown (EngineCore::Step), so code later in the frame still sees the old scene.
namespace engine::detail {

std::map<std::string, std::function<void()>, std::less<>>& Builders() {
    static std::map<std::string, std::function<void()>, std::less<>> builders;
    return builders;
}

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

void EngineCore::RequestScene(std::string name) {
    mPendingScene = name;
    mPendingName = std::move(name);
}

void EngineCore::CompleteSceneLoad() {
    if (!mPendingScene) return;
    std::string name = std::move(*mPendingScene);
    mPendingScene.reset();
    mPendingName.clear();
    std::function<void()> builder;
    std::shared_ptr<const TemplateData> data;
    auto it = Builders().find(name);
    if (it != Builders().end()) {
        builder = it->second;
    } else {
        try {
            data = LoadAssetJson(ScenePath(name));
        } catch (const std::exception& e) {
            // The old scene stays: a broken file must not leave the game with nothing at all.
            Debug::LogException(e, "loading scene \"" + name + "\"");
            return;
        }
    }
    ReplaceActiveScene(name);
    BeginBuild();
    ++mCallDepth;
    try {
        if (builder) {
            builder();
        } else {
            BuildScene(*data);
        }
    } catch (const std::exception& e) {
        Debug::LogException(e, "building scene \"" + name + "\"");
    } catch (...) {
        Debug::LogExceptionText("unknown exception", "building scene \"" + name + "\"");
    }
    --mCallDepth;
    EndBuild();
}

} // namespace engine::detail
