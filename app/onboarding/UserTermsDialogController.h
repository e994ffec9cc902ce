#pragma once

#include <string>
#include <vector>

#include "ui/SimpleDialogController.h"

// The terms-of-use dialog: a message dialog with two link buttons that open the terms of use and
// the privacy policy in the browser and leave the dialog open. A button whose link the server did
// not send is hidden. Template references: those of SimpleDialogController, button1, button2.
class UserTermsDialogController : public SimpleDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetUrls(std::vector<std::string> urls) { mUrls = std::move(urls); }
    void OnClickButton(int index);

    bool HasLink(int index) const;

private:
    engine::Button* mButton1 = nullptr;
    engine::Button* mButton2 = nullptr;
    std::vector<std::string> mUrls;
};
