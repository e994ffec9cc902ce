#pragma once

namespace engine {
class GameObject;
}
class BaseBehaviour;

// The exit question and the app's one way to quit. Every place that ends the game (the exit
// question, the maintenance dialog, the takeover and first-start choices) goes through AppFinish.
class AppFinishDialogManager {
public:
    // The exit question under `parent`; `component` runs the delayed quit.
    static void Show(BaseBehaviour& component, engine::GameObject& parent);
    // Removes the screenshot folder, shows the "now processing" notice under `parent` and quits
    // 0.1 s later through `component` (the quit never comes when `component` is destroyed first).
    static void AppFinish(BaseBehaviour& component, engine::GameObject& parent);

    // Makes this the quit the foundation's and the toolkit's quit buttons reach.
    static void Install();
};
