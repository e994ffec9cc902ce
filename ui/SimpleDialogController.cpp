/*
 * Fits a message box to its text and sets up its two buttons. SetMessage writes the text and
 * resizes the scroll content; Start later measures the text once to choose between a dialog that
 * shows everything and one of full height that scrolls. The button setters pass their work to
 * helpers of the base class and need both buttons bound.
 */
#include "ui/SimpleDialogController.h"

#include <cmath>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(SimpleDialogController);

void SimpleDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("message", mMessage);
    binder.Ref("scrollView", mScrollView);
    binder.Ref("scrollbar", mScrollbar);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("negativeButton", mNegativeButton);
}

void SimpleDialogController::Start() {
    // Without a message or scroll view there is nothing to measure, and the height is left alone.
    if (mMessage == nullptr || mScrollView == nullptr) return;
    const float scrollAndText =
        std::fabs(mScrollView->Rect().GetSizeDelta().y) + mMessage->GetPreferredHeight();
    int h = static_cast<int>(scrollAndText + GetBackgroundPaddingY());
    // A height equal to the maximum counts as too long and keeps the scrollbar.
    if (h < GetMaxHeight()) {
        // The bar is detached from the ScrollRect as well as hidden; HasScrollbar looks at that
        // link.
        if (auto* scroll = mScrollView->GetComponent<engine::ScrollRect>())
            scroll->SetVerticalScrollbar(nullptr);
        if (mScrollbar != nullptr) mScrollbar->GetGameObject().SetActive(false);
    } else {
        h = GetMaxHeight();
    }
    SetHeight(h);
    // Also covers a dialog that starts with its template's text, for which SetMessage never ran.
    FitContentToMessage();
}

void SimpleDialogController::SetMessage(const std::string& message) {
    if (mMessage == nullptr) return;
    mMessage->SetText(message);
    FitContentToMessage();
}

void SimpleDialogController::FitContentToMessage() {
    engine::GameObject* content = mMessage->GetGameObject().GetParent();
    // When the text sits directly in the scroll view there is no separate content object, and
    // resizing would change the view itself.
    if (content == nullptr || content == mScrollView) return;
    engine::RectTransform& rect = content->Rect();
    rect.SetSize({rect.GetWidth(), mMessage->GetPreferredHeight()});
}

void SimpleDialogController::SetSingleButton(bool isSingle) {
    // Both buttons are dereferenced even for a single one, so the template must supply the two.
    LayoutButtons(*mPositiveButton, *mNegativeButton, isSingle);
}

void SimpleDialogController::SetPositiveButton(const std::optional<std::string>& text, std::string soundName,
                                               Action clickEvent) {
    SetButtonRule(*mPositiveButton, text, std::move(soundName), std::move(clickEvent));
}

void SimpleDialogController::SetNegativeButton(const std::optional<std::string>& text, std::string soundName,
                                               Action clickEvent) {
    SetButtonRule(*mNegativeButton, text, std::move(soundName), std::move(clickEvent));
}

void SimpleDialogController::SetPositiveButtonInteractable(bool enable) {
    mPositiveButton->SetInteractable(enable);
}

void SimpleDialogController::SetNegativeButtonInteractable(bool enable) {
    mNegativeButton->SetInteractable(enable);
}

// Answers from the ScrollRect's link, so before Start it reports the template's bar even if the
// message will fit.
bool SimpleDialogController::HasScrollbar() const {
    auto* scroll = mScrollView == nullptr ? nullptr : mScrollView->GetComponent<engine::ScrollRect>();
    return scroll != nullptr && scroll->GetVerticalScrollbar() != nullptr;
}
