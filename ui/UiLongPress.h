#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class UiLongPressEventListener;

// A press-and-hold button: held, it repeats OnLongPress from 0.4 s on every 0.1 s of real time
// (the game's time scale does not matter); a shorter press reports one OnClick at the release.
class UiLongPress : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr float INTERVAL_FOR_LONGPRESS_START = 0.4f;

    // Not owned: the listener is the screen the button sits on.
    void SetUiLongPressEventListener(int id, UiLongPressEventListener* listener) {
        mId = id;
        mListener = listener;
    }
    bool IsPointerDown() const { return mIsPressed; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;

private:
    float mIntervalAction = 0.1f;
    double nextTime = 0.0;
    bool mIsPressed = false;
    bool mIsClick = false;
    int mId = 0;
    UiLongPressEventListener* mListener = nullptr;
};
