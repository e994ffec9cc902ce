#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "tests/model/items/ItemTestDatabase.h"
#include "tests/support/TestEngine.h"

namespace menutest {

// The item fixture database (tests/model/items) under a live engine with one empty scene, the
// game's AudioManager over the recording back-end with the menus' effects loaded, and a
// full-canvas parent for dialogs.
class MenuFixture : public itemtest::ItemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::TestEngine& Env() { return *mEnv; }
    engine::GameObject& Canvas() { return *mCanvas; }
    void StepFrames(int frames, float dt = testsupport::TestEngine::FRAME) { mEnv->StepFrames(frames, dt); }
    int ExceptionCount() const { return mEnv->CountOf(engine::LogKind::Exception); }

    // Effects played so far, oldest first.
    std::vector<std::string> Sounds() const;
    void ClearSounds();

    // Saves the current frame under build/screenshots/<name>.png for a look.
    static void Screenshot(const std::string& name);

    // A shipped template's tree, to be put inside a test template with Embed.
    static nlohmann::json ShippedTemplate(const std::string& name);
    // `tree` renamed to `name` with every reference re-rooted at `path` (its place in the new file).
    static nlohmann::json Embed(nlohmann::json tree, const std::string& name, const std::string& path);

private:
    std::unique_ptr<testsupport::TestEngine> mEnv;
    engine::GameObject* mCanvas = nullptr;
};

// Checks a list's rows carry no owned-count caption: for rows whose number would not be a count
// the player holds. Fails when the list shows fewer than two named rows, so an empty list cannot pass.
void ExpectRowsWithoutOwnedCount(engine::GameObject& content);

} // namespace menutest
