#pragma once

#include <functional>

namespace engine {
class GameObject;
}

// Shows the tutorial quest list under `parent`; `action` is the hub's, run once when the player
// starts the step's quest (never on close). The list needs the stage panel, which is not in the
// game yet: until it is, the press is logged and nothing opens.
class TutorialQuestSelectDialogBuilder {
public:
    using Action = std::function<void()>;

    static void Show(engine::GameObject& parent, Action action);
};
