#pragma once

#include <string>

#include "app/startup/FirstStartChain.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/ListenerHandle.h"
#include "ui/InputTextDialogEventListener.h"

namespace engine {
class GameObject;
}

// The last step of a first start: the character's name, kept on the device only. The step lives on
// the name dialog's root, so it goes when the dialog closes.
class DecideCharaNameDialogBuilder : public BaseBehaviour, public InputTextDialogEventListener {
public:
    // Shows the name dialog under `parent`; the listener hears OnFinish once the name is stored.
    static void Show(engine::GameObject& parent, ListenerHandle<FirstStartDialogEventListener> listener);

    // Stores the name and the current notice version in the game-state row.
    void OnInputText(const std::string& name) override;

private:
    ListenerHandle<FirstStartDialogEventListener> mListener;
};
