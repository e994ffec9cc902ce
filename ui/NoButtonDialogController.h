#pragma once

#include "ui/SimpleDialogController.h"

// A title and a message without buttons ("please wait" while a request runs); the caller keeps
// the controller and dismisses it when the awaited work ends.
class NoButtonDialogController : public SimpleDialogController {
public:
    static constexpr int MIN_HEIGHT = 200;
    int GetMinHeight() const override { return MIN_HEIGHT; }
};
