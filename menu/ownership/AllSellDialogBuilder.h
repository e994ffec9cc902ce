#pragma once

#include <string>

#include "foundation/ListenerHandle.h"
#include "menu/ownership/OnAllSellDoingListener.h"

namespace engine {
class GameObject;
}
class AllSellDialogController;

// Shows the sell-all from "Prefabs/AllSellDialog"; the listener, when there is one, hears of every
// sale made there.
class AllSellDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetListener(ListenerHandle<OnAllSellDoingListener> listener) { mListener = std::move(listener); }

    AllSellDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    ListenerHandle<OnAllSellDoingListener> mListener;
};
