#pragma once

#include <string>

// Hears the text confirmed with the OK button of a text-input dialog.
class InputTextDialogEventListener {
public:
    virtual ~InputTextDialogEventListener() = default;
    virtual void OnInputText(const std::string& text) = 0;
};
