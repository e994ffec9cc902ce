#pragma once

// What the new-member dialog tells the dialog that opened it.
class NewMemberDialogControllerEventListener {
public:
    virtual ~NewMemberDialogControllerEventListener() = default;
    // The newcomer is on screen.
    virtual void OnShow() = 0;
    // The new-member dialog is being closed.
    virtual void OnDismiss() = 0;
};
