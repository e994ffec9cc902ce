#pragma once

namespace engine {
class GameObject;
}
class SimpleDialogController;

// The one notice every control shows instead of its screen while the tutorial is unfinished, so
// that all locked controls say the same. The caller plays its own click sound first.
class TutorialBlockDialogBuilder {
public:
    static SimpleDialogController& Show(engine::GameObject& parent);
};
