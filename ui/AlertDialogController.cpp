/*
 * Sizes and titles the dialog panel and arranges its one or two buttons.
 */
#include "ui/AlertDialogController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void AlertDialogController::Bind(engine::Binder& binder) {
    AbstractDialogController::Bind(binder);
    binder.Ref("panel", mPanel);
    binder.Ref("background", mBackground);
    binder.Ref("title", mTitle);
}

void AlertDialogController::SetHeight(int height) {
    // GetMinHeight is virtual, so the floor depends on the dialog: a request for 200 gives 300
    // here, and more where a subclass raises the minimum.
    const int h = height > GetMinHeight() ? height : GetMinHeight();
    engine::RectTransform& rect = mPanel->Rect();
    rect.SetSize({rect.GetWidth(), static_cast<float>(h)});
}

void AlertDialogController::SetTitle(const std::string& title) {
    if (mTitle != nullptr) mTitle->SetText(title);
}

float AlertDialogController::GetBackgroundPaddingY() const {
    // A frame smaller than its panel has a negative delta; -40 is returned as 40.
    return mBackground == nullptr ? 0.0f : std::fabs(mBackground->Rect().GetSizeDelta().y);
}

float AlertDialogController::GetHeight() const { return mPanel->Rect().GetHeight(); }

void AlertDialogController::LayoutButtons(engine::Button& positive, engine::Button& negative, bool isSingle) {
    engine::RectTransform& rect = positive.Rect();
    negative.GetGameObject().SetActive(!isSingle);
    if (isSingle) {
        rect.SetPivot({0.5f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
    } else {
        // With the pivot on its left edge, the positive button begins 28 units right of the
        // anchor. Both branches set pivot and position, so the layout can be switched either way.
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition({28.0f, 0.0f});
    }
}
