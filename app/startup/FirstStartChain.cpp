/*
 * Keeps one process-wide starter function and passes each Show call on to it, or ends the first
 * start at once through the listener when none is set.
 */
#include "app/startup/FirstStartChain.h"

#include <utility>

#include "foundation/Log.h"

namespace {
FirstStartChain::Starter& Registered() {
    // Built on first use, so a registration made during another file's static initialisation still
    // finds it constructed.
    static FirstStartChain::Starter starter;
    return starter;
}
} // namespace

void FirstStartChain::SetStarter(Starter starter) { Registered() = std::move(starter); }

void FirstStartChain::Show(BaseBehaviour& host, engine::GameObject& parent,
                           FirstStartDialogEventListener& listener) {
    if (Registered()) {
        Registered()(host, parent, listener);
        return;
    }
    Log::E("FirstStartChain: no first-start chain registered; going on without one");
    listener.OnFinish();
}
