#pragma once

#include <functional>
#include <vector>

#include "ui/SerifData.h"

namespace engine {
class GameObject;
}
class TutorialPanelController;

// Shows a talk script ("Prefabs/TutorialPanel") over `parent`. It starts by itself after the
// delay (1 s unless given); each marker line runs the next of `interruptActions`, and
// `finishAction` runs after the last line, just before the panel goes.
class TutorialPanelBuilder {
public:
    using Action = std::function<void()>;

    TutorialPanelController& Show(engine::GameObject& parent, std::vector<SerifData> list, float delay,
                                  Action finishAction, std::vector<Action> interruptActions = {}) const;
    TutorialPanelController& Show(engine::GameObject& parent, std::vector<SerifData> list,
                                  Action finishAction, std::vector<Action> interruptActions = {}) const;
};
