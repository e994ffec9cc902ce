#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace stagetest {

// The shipped game data (40 dungeons, the quest masters, texts and item masters) under the play
// base's clock, texts, sounds and a menu scene, with a fader and an empty "Loading" scene so that
// a battle start can be followed into the loading scene.
class StageFixture : public playbasetest::PlayBaseTest {
protected:
    std::filesystem::path DatabaseTemplate() const override;
    // Without a fader a hand-over sets the loading scene's fields and changes no scene, so a table
    // of starts can run in one scene.
    virtual bool WithFader() const { return true; }
    void SetUp() override;
    void TearDown() override;

    // Dungeons 1..n released, the others not; every row's kills set to `totalNum`.
    static void ReleaseDungeons(int n, int totalNum = 0);
    static void SetStamina(int stamina);

    engine::GameObject& Parent() { return mCtr->GetViewParent(); }
    engine::GameObject& Get(const std::string& path) const;
    bool Shown(const std::string& path) const;
    bool Interactable(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    // The label and the non-empty spec lines of a SubLayoutLabelAndSpec.
    std::vector<std::string> Lines(const std::string& path) const;
    // Invokes the button's click listeners (as a tap would, without its hit test), then one frame.
    void Press(const std::string& path);
    // Frames until the loading scene is active (at most three seconds of frames); whether it came.
    bool ReachLoadingScene();
    void ExpectNoExceptions();

    static void Screenshot(const std::string& name);
};

} // namespace stagetest
