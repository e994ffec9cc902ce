#pragma once

#include <functional>

namespace engine {
class GameObject;
}
class TutorialQuestSelectDialogController;

// Shows the tutorial quest list "Prefabs/TutorialQuestSelectDialog" under `parent`; `action` is the
// hub's, run once when the player starts the step's quest (never on close).
class TutorialQuestSelectDialogBuilder {
public:
    using Action = std::function<void()>;
    static constexpr const char* TEMPLATE = "Prefabs/TutorialQuestSelectDialog";

    static TutorialQuestSelectDialogController& Show(engine::GameObject& parent, Action action);
};
