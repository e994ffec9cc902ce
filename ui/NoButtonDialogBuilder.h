#pragma once

#include <string>

namespace engine {
class GameObject;
}
class NoButtonDialogController;

// Shows "Prefabs/NoButtonDialog" with a title and a message; dismiss it through the controller.
class NoButtonDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetMessage(std::string message) { mMessage = std::move(message); }
    NoButtonDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::string mMessage;
};
