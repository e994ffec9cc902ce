/*
 * Switches the text's colour whenever the summed frame time reaches the duration; until the first
 * switch the text keeps its own colour.
 */
#include "ui/IlluminationText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(IlluminationText);

void IlluminationText::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("text", mText);
}

void IlluminationText::Update() {
    mTime += engine::Time::DeltaTime();
    if (mTime < DURATION) return;
    if (mText != nullptr) mText->SetColor(mColors[mFlg ? 1 : 0]);
    mFlg = !mFlg;
    // Time beyond the duration is dropped, so each colour lasts at least 0.8 s.
    mTime = 0.0f;
}
