#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

// A live engine with one empty scene, the game's AudioManager over the recording back-end with
// the UI's effects loaded, and a full-canvas parent for dialogs, toasts and panels.
class UiFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::GameObject& Canvas() { return *mCanvas; }

    // Effects played so far, oldest first.
    std::vector<std::string> Sounds() const;
    void ClearSounds();

    // Saves the current frame under build/screenshots/<name>.png for a look.
    static void Screenshot(const std::string& name);

private:
    engine::GameObject* mCanvas = nullptr;
};

} // namespace uitest
