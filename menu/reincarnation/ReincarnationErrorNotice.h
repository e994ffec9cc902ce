#pragma once

#include "foundation/BaseBehaviour.h"

// Tells the player that a reincarnation did not happen. The reset runs inside the loading scene,
// which fades on by itself, so the message waits on an object kept across the load until the main
// menu has faded in, and shows there above the scene.
class ReincarnationErrorNotice : public BaseBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "ReincarnationErrorNotice";
    // Above the scene's canvases, below the fader's overlay.
    static constexpr int SORTING_ORDER = 100;
    static constexpr const char* MESSAGE =
        "転生できませんでした。\nキャラクターも持ち物も、\n転生する前のままです。\n空き容量を確かめて、もう一"
        "度お試しください。";

    static void ShowInNextScene();

    void Update() override;

private:
    bool mIsShown = false;
};
