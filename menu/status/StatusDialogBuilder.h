#pragma once

#include <string>

namespace engine {
class GameObject;
}
class StatusDialogController;

// Shows the status dialog from "Prefabs/StatusDialog"; its start sets its own title.
class StatusDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    StatusDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
};
