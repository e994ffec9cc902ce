/*
 * Keeps a count, writes it capped into a text and, when markers are on, floats a short-lived copy
 * of a template for each change. SetNum works out the difference and picks PlusEffect or
 * MinusEffect; both lead to ShowToast, which clones the template and hands the clone to the Float
 * task.
 */
#include "ui/EffectableNumText.h"

#include <algorithm>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/StringUtil.h"

ENGINE_REGISTER_COMPONENT(EffectableNumText);

namespace {

// On overflow the sign of b tells the direction: taking away a negative number can only pass the
// top, a positive one only the bottom. The largest int64 minus -1 gives the largest int64.
int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

void EffectableNumText::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("text", mText);
    binder.Ref("toastBase", mToastBase);
}

// The stored count is not capped, so changes above the shown maximum still float a marker. The
// maximum starts at 0, so it must be set before the first positive count.
void EffectableNumText::SetNum(int64_t num) {
    if (num == mNum) return;
    // Counts reach the largest long; the difference must not wrap around.
    const int64_t diff = SaturatingSub(num, mNum);
    mNum = num;
    if (mText != nullptr) mText->SetText(std::to_string(std::min(num, mShowAbleMax)));
    if (!mIsEffect) return;
    const std::string marker = StringUtil::AddNumCode(diff);
    // The early return rules out a difference of 0, so the other branch is a real drop: 11 to 8
    // gives -3.
    if (diff >= 1) {
        PlusEffect(marker);
    } else {
        MinusEffect(marker);
    }
}

void EffectableNumText::ShowToast(const std::string& text, engine::Color color, int arrow) {
    if (mToastBase == nullptr) return;
    engine::GameObject& source = mToastBase->GetGameObject();
    engine::GameObject& marker = engine::Instantiate(source, source.GetParent());
    // Makes the copy visible even when the template itself is kept inactive.
    marker.SetActive(true);
    if (auto* label = marker.GetComponent<engine::Text>()) {
        label->SetText(text);
        label->SetColor(color);
    }
    StartTask(Float(marker.GetRef(), arrow));
}

// The marker moves 20 units in half a second: at t = 0.25 it stands at y = 10 for arrow 1 and y =
// -10 for arrow -1. The reference is asked again after each wait, so the task ends if the marker
// has been destroyed meanwhile.
engine::Task EffectableNumText::Float(engine::Ref<engine::GameObject> marker, int arrow) {
    float t = 0.0f;
    while (engine::GameObject* object = marker.Get()) {
        const float l = std::clamp(2.0f * t, 0.0f, 1.0f);
        engine::RectTransform& rect = object->Rect();
        // Only y is driven, counted from 0 and not from the template's own y; x stays as cloned.
        rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, l * static_cast<float>(arrow) * 20.0f});
        if (l >= 1.0f) {
            engine::Destroy(*object);
            co_return;
        }
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}
