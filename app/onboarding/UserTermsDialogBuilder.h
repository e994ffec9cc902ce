#pragma once

#include <string>
#include <vector>

#include "app/onboarding/DialogButtonSettings.h"

namespace engine {
class GameObject;
}
class UserTermsDialogController;

// Shows "Prefabs/UserTermsDialog": title, message, agree and disagree buttons and the two links.
class UserTermsDialogBuilder : public DialogButtonSettings {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetMessage(std::string message) { mMessage = std::move(message); }
    // [0] terms of use, [1] privacy policy.
    void SetUrls(std::vector<std::string> urls) { mUrls = std::move(urls); }

    UserTermsDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::string mMessage;
    std::vector<std::string> mUrls;
};
