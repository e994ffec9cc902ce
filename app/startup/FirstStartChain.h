#pragma once

#include <functional>

namespace engine {
class GameObject;
}
class BaseBehaviour;

// What the first-start chain (terms, registration, partner bonuses, character name) reports when
// the player has gone through it.
class FirstStartDialogEventListener {
public:
    virtual ~FirstStartDialogEventListener() = default;
    virtual void OnFinish() = 0;
};

// The title's door to the first-start chain: the onboarding flow registers how it shows itself
// (under `parent`, its requests run on `host`) and calls the listener's OnFinish once at its end.
class FirstStartChain {
public:
    using Starter = std::function<void(BaseBehaviour& host, engine::GameObject& parent,
                                       FirstStartDialogEventListener& listener)>;

    // Replaces the registered chain; an empty starter unregisters it.
    static void SetStarter(Starter starter);
    // Shows the registered chain. Without one the player goes on unnamed at once (the listener is
    // told straight away) and the missing chain is logged.
    static void Show(BaseBehaviour& host, engine::GameObject& parent,
                     FirstStartDialogEventListener& listener);
};
