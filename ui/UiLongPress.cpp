/*
 * Tells a tap from a hold through mIsClick: the press sets it and the first repeat in Update
 * clears it, so the release reports a click only when no repeat came before.
 */
#include "ui/UiLongPress.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "ui/UiLongPressEventListener.h"

ENGINE_REGISTER_COMPONENT(UiLongPress);

void UiLongPress::OnPointerDown(engine::PointerEventData&) {
    mIsPressed = true;
    mIsClick = true;
    nextTime = engine::Time::RealTimeSinceStart() + INTERVAL_FOR_LONGPRESS_START;
}

void UiLongPress::Update() {
    if (!mIsPressed) return;
    const double now = engine::Time::RealTimeSinceStart();
    if (now <= nextTime) return;
    mIsClick = false;
    if (mListener != nullptr) mListener->OnLongPress(mId);
    // Counted from now, so a slow frame gives one repeat, not a burst.
    nextTime = now + mIntervalAction;
}

void UiLongPress::OnPointerUp(engine::PointerEventData&) {
    mIsPressed = false;
    if (!mIsClick) return;
    mIsClick = false;
    if (mListener != nullptr) mListener->OnClick(mId);
}
