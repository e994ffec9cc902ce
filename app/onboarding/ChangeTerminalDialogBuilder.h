#pragma once

#include <string>

#include "app/startup/FirstStartChain.h"
#include "app/takeover/DataTakeoverHelper.h"
#include "engine/core/Ref.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/ListenerHandle.h"
#include "ui/InputTextDialogEventListener.h"

namespace engine {
class GameObject;
}
class NoButtonDialogController;

// The new device's side of a device change: the old device's user id, the download, the end of
// the takeover and the install, then the game quits so that the next start runs on the received
// data. Returning from the id input goes back to the dialog beneath. Lives on an object of its own
// under the dialog parent.
class ChangeTerminalDialogBuilder : public BaseBehaviour,
                                    public InputTextDialogEventListener,
                                    public GetGameDataEventListener {
public:
    // The listener is kept and never told: the flow ends by quitting.
    static void Show(BaseBehaviour& host, engine::GameObject& parent,
                     ListenerHandle<FirstStartDialogEventListener> listener);

    void OnInputText(const std::string& text) override;
    void OnGetGameData() override;
    void OnGetGameDataError() override;

private:
    void ShowInput();
    void ShowError();

    engine::Ref<BaseBehaviour> mMono;
    engine::Ref<engine::GameObject> mParent;
    ListenerHandle<FirstStartDialogEventListener> mListener;
    engine::Ref<NoButtonDialogController> mNoButtonDialog;
};
