#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/server/HttpGetSpecialFlgsHelper.h"
#include "app/server/HttpPostNewUserHelper.h"
#include "app/startup/FirstStartChain.h"
#include "engine/core/Ref.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/ListenerHandle.h"
#include "ui/InputTextDialogEventListener.h"

namespace engine {
class GameObject;
}
class NoButtonDialogController;

// The partner-game question, the registration and the partner bonuses, then the name step. Lives
// on an object of its own under the dialog parent until it hands over to the name step.
class AskHaveVtIDDialogBuilder : public BaseBehaviour,
                                 public InputTextDialogEventListener,
                                 public HttpPostNewUserHelperListener,
                                 public HttpGetSpecialFlgsHelperListener {
public:
    // Requests run on `host`; dialogs go under `parent`; the name step reports to `listener`.
    static void Show(BaseBehaviour& host, engine::GameObject& parent,
                     ListenerHandle<FirstStartDialogEventListener> listener);

    void OnInputText(const std::string& text) override;
    void OnHttpPostNewUser(const UserInfo& info) override;
    void OnHttpPostNewUserError() override;
    void OnFinishGetSpecialFlgs(const std::vector<int>& flgs) override;
    void OnErrorGetSpecialFlgs() override;

private:
    void Ask();
    void YesStep();
    void NoStep();
    void Finish();

    engine::Ref<BaseBehaviour> mMono;
    engine::Ref<engine::GameObject> mParent;
    ListenerHandle<FirstStartDialogEventListener> mListener;
    engine::Ref<NoButtonDialogController> mNoButtonDialog;
    bool mIsHaveVtId = false;
    std::optional<std::string> mInputText;
};
