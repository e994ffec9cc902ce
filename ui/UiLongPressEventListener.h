#pragma once

// Hears a press-and-hold button: a short tap, or every repeat of a held press.
class UiLongPressEventListener {
public:
    virtual ~UiLongPressEventListener() = default;
    virtual void OnClick(int id) = 0;
    virtual void OnLongPress(int id) = 0;
};
