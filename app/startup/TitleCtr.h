#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/startup/FirstStartChain.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class FadeImageController;

// The title: plays the title music, shows the data version, settles what must happen before play
// (a first start names the character), builds the character's status and the material cache, and
// hands over to the main menu through the loading scene: at once after a first start, otherwise
// on the player's tap (taken once).
// Scene references: mViewParent, mBackground (takes the start tap), mStartImage (hidden until the
// game can start), mDataVersionLabel.
class TitleCtr : public BaseBehaviour, public FirstStartDialogEventListener {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnFinish() override;
    void OtherInit(bool isAutoStart);

    // The 17 effects the loading scene loads for the menus and battles, in order.
    static const std::vector<std::string>& MenuSoundNames();

    // What the loading scene runs once on the way to the main menu: the menus' effects replace the
    // opening's.
    static std::function<void()> LoadingAction();

private:
    void CheckInitFinish();
    void UserIdCheck();
    void OnTapStart();
    void ToLoading();

    engine::GameObject* mViewParent = nullptr;
    engine::Image* mBackground = nullptr;
    engine::Image* mStartImage = nullptr;
    engine::Text* mDataVersionLabel = nullptr;
    FadeImageController* mFadeImageController = nullptr;
    bool mIsGetCompensationFinish = false;
    bool mIsStart = false;
};
