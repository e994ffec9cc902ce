#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/server/HttpGetCompensationHelper.h"
#include "app/startup/FirstStartChain.h"
#include "app/startup/GetServerResources.h"
#include "app/takeover/DataTakeoverHelper.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class FadeImageController;

// The title: plays the title music, shows the data version, fetches the server's resources and
// settles, in this order, what must happen before play: a device change this install has begun
// (finish it or interrupt it), a compensation for a registered player past the tutorial, and the
// first start of a player whose character has no name. Then it builds the character's status and
// the material cache and hands over to the main menu through the loading scene: at once after a
// first start, otherwise on the player's tap (taken once).
// Scene references: mViewParent, mBackground (takes the start tap), mStartImage (hidden until the
// game can start; pulses), mDataVersionLabel.
class TitleCtr : public BaseBehaviour,
                 public GetServerResourcesListener,
                 public HttpGetCompensationHelperListener,
                 public DataTakeoverFinishEventListener,
                 public FirstStartDialogEventListener {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnFinishGetServerResources() override;
    void OnErrorGetServerResources(const std::string& reason) override;
    void OnHttpGetCompensation() override;
    void OnHttpGetCompensation(const CompensationData& data) override;
    void OnDataTakeoverFinish() override;
    void OnDataTakeoverAlreadyFinished() override;
    void OnDataTakeoverFinishError() override;
    void OnFinish() override;

    void OtherInit(bool isAutoStart);

    // The 17 effects the loading scene loads for the menus and battles, in order.
    static const std::vector<std::string>& MenuSoundNames();
    // What the loading scene runs once on the way to the main menu: the menus' effects replace the
    // opening's.
    static std::function<void()> LoadingAction();
    // Grants (or takes back) what a compensation lists; experience raises levels as it reaches
    // them, three level-up points each, without the level cap.
    static void ApplyCompensation(const CompensationData& data);

private:
    void CheckInitFinish();
    void UserIdCheck();
    void OnTapStart();
    void ToLoading();
    void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                     std::function<void()> action);

    engine::GameObject* mViewParent = nullptr;
    engine::Image* mBackground = nullptr;
    engine::Image* mStartImage = nullptr;
    engine::Text* mDataVersionLabel = nullptr;
    FadeImageController* mFadeImageController = nullptr;
    bool mIsGetCompensationFinish = false;
    bool mIsStart = false;
};
