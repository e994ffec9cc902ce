/*
 * Draws the values pushed into it as texts, gauges and a face, and passes header clicks to one
 * listener. The HP, MP and experience setters store a value, write its text and redraw the gauge,
 * and an HP redraw also picks the face; their variants with a leading underscore stop before the
 * gauge. StartPanel wires share and setting, SetScene wires exit or pause and the option button. A
 * level-up shows a grin and a rising text, after which the face follows the HP again.
 */
#include "menu/base/HeaderPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/base/OnClickHeaderButtonListener.h"
#include "ui/FaceExpression.h"
#include "ui/GaugeController.h"

ENGINE_REGISTER_COMPONENT(HeaderPanel);

void HeaderPanel::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("imageFace", mImageFace);
    binder.Ref("textLevel", mTextLevel);
    binder.Ref("textHp", mTextHp);
    binder.Ref("textMp", mTextMp);
    binder.Ref("textHpMax", mTextHpMax);
    binder.Ref("textMpMax", mTextMpMax);
    binder.Ref("textExp", mTextExp);
    binder.Ref("textStamina", mTextStamina);
    binder.Ref("textCoin", mTextCoin);
    binder.Ref("hpGauge", mHpGaugeController);
    binder.Ref("mpGauge", mMpGaugeController);
    binder.Ref("expGauge", mExpGaugeController);
    binder.Ref("buttonShare", mButtonShare);
    binder.Ref("buttonOption", mButtonOption);
    binder.Ref("buttonExit", mButtonExit);
    binder.Ref("buttonSetting", mButtonSetting);
    binder.Ref("toastBase", mToastBase);
}

void HeaderPanel::Start() { StartPanel(); }

void HeaderPanel::StartPanel() {
    if (mIsPanelStarted) return;
    mIsPanelStarted = true;
    // This face stands until an HP value arrives; set after the fill, it would replace the one
    // picked from the HP ratio.
    SetFaceIcon(static_cast<int>(FaceExpression::SMILE));
    UiUtil::SetButton(*mButtonShare, TextManager::Get(TextManager::KEY::LABEL_MENU_SHARE),
                      [this] { OnClickShare(); });
    UiUtil::SetButton(*mButtonSetting, TextManager::Get(TextManager::KEY::LABEL_MENU_SETTING),
                      [this] { OnClickSetting(); });
}

namespace {

// Texts that are not wired are skipped, while the gauges are used unchecked and have to be there.
void Show(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

} // namespace

// Leaves gauge and face as they were, so value and maximum can both be changed and then drawn once
// with ChangeHpGauge.
void HeaderPanel::_SetHpValue(int value) {
    mHpValue = value;
    Show(mTextHp, std::to_string(value));
}

void HeaderPanel::SetHpValue(int value) {
    _SetHpValue(value);
    ChangeHpGauge();
}

void HeaderPanel::_SetHpMax(int value) {
    mHpMax = value;
    Show(mTextHpMax, std::to_string(value));
}

void HeaderPanel::SetHpMax(int value) {
    _SetHpMax(value);
    ChangeHpGauge();
}

void HeaderPanel::_SetMpValue(int value) {
    mMpValue = value;
    Show(mTextMp, std::to_string(value));
}

void HeaderPanel::SetMpValue(int value) {
    _SetMpValue(value);
    ChangeMpGauge();
}

void HeaderPanel::_SetMpMax(int value) {
    mMpMax = value;
    Show(mTextMpMax, std::to_string(value));
}

void HeaderPanel::SetMpMax(int value) {
    _SetMpMax(value);
    ChangeMpGauge();
}

std::string HeaderPanel::ExpText(int64_t value, int64_t max) {
    if (value == -1 && max == -1) return "MAX";
    // The casts come before the division, as whole numbers would give 0 below the maximum: 25 of
    // 200 is 0.125 and shows as "12.50%".
    const float percent = static_cast<float>(value) / static_cast<float>(max) * 100.0f;
    return StringFormat("{0:0.00}%", percent);
}

void HeaderPanel::_SetExp(int64_t value, int64_t max) {
    mExpValue = value;
    mExpMax = max;
    Show(mTextExp, ExpText(value, max));
}

void HeaderPanel::SetExp(int64_t value, int64_t max) {
    _SetExp(value, max);
    ChangeExpGauge();
}

void HeaderPanel::SetLevel(int value) {
    Show(mTextLevel, std::string(Define::LEVEL) + std::to_string(value));
}

std::string HeaderPanel::StaminaText(int value) {
    // From 10% up the tenths are cut off; below that one decimal is shown unless it is zero. 1000
    // gives "100%", 128 gives "12%", 55 gives "5.5%" and 50 gives "5%".
    if (value >= 100) return StringFormat("{0}%", value / 10);
    // Has to come before the last branch, which would print -1 as a tenth of a percent below zero.
    if (value == -1) return StringFormat("{0}%", Define::NOTHING);
    return StringFormat("{0:0.#}%", static_cast<float>(value) / 10.0f);
}

void HeaderPanel::SetStamina(int value) { Show(mTextStamina, StaminaText(value)); }

void HeaderPanel::SetCoin(int64_t value) { Show(mTextCoin, std::to_string(value)); }

void HeaderPanel::SetFaceIcon(int face) {
    mFace = face;
    if (mImageFace != nullptr) mImageFace->SetSprite(ResourceManager::GetCharacterFaceIcon(face));
}

void HeaderPanel::ChangeHpGauge() {
    // The gauge is set first because the face is picked from the ratio it reports.
    mHpGaugeController->SetGauge(static_cast<float>(mHpValue), static_cast<float>(mHpMax));
    SetFaceIconFromHpRatio();
}

void HeaderPanel::ChangeMpGauge() {
    mMpGaugeController->SetGauge(static_cast<float>(mMpValue), static_cast<float>(mMpMax));
}

void HeaderPanel::ChangeExpGauge() {
    mExpGaugeController->SetGauge(static_cast<float>(mExpValue), static_cast<float>(mExpMax));
}

void HeaderPanel::SetFaceIconFromHpRatio() {
    const float ratio = mHpGaugeController->GetRatio();
    FaceExpression face = FaceExpression::PAIN;
    // A bound belongs to the lower face: exactly 0.75 gives NORMAL, 0.5 gives ANGER and 0.25 gives
    // PAIN.
    if (ratio > 0.75f) {
        face = FaceExpression::SMILE;
    } else if (ratio > 0.5f) {
        face = FaceExpression::NORMAL;
    } else if (ratio > 0.25f) {
        face = FaceExpression::ANGER;
    }
    SetFaceIcon(static_cast<int>(face));
}

void HeaderPanel::SetScene(bool isMenu) {
    // One button serves both scenes, so the last call decides whether a click ends in OnClickExit
    // or OnClickPause.
    if (isMenu) {
        UiUtil::SetButton(*mButtonExit, TextManager::Get(TextManager::KEY::LABEL_MENU_EXIT),
                          [this] { OnClickExit(); });
    } else {
        UiUtil::SetButton(*mButtonExit, TextManager::Get(TextManager::KEY::LABEL_MENU_PAUSE),
                          [this] { OnClickPause(); });
    }
    UiUtil::SetButton(*mButtonOption, std::string(Define::NOTHING), [this] { OnClickOption(); });
    mButtonOption->SetInteractable(false);
}

void HeaderPanel::SetOnClickHeaderButtonListener(OnClickHeaderButtonListener* listener) {
    mOnClickHeaderButtonListener = engine::Ref<OnClickHeaderButtonListener>(listener);
}

void HeaderPanel::LevelUpAnimation() {
    SetFaceIcon(static_cast<int>(FaceExpression::GRIN));
    ShowToast();
}

void HeaderPanel::ShowToast() {
    if (mToastBase == nullptr) return;
    engine::GameObject& source = mToastBase->GetGameObject();
    // Each call raises its own copy, so the template stays in place and the texts of two quick
    // level-ups can rise side by side.
    engine::GameObject& copy = engine::Instantiate(source, source.GetParent());
    copy.SetActive(true);
    const engine::RectTransform& from = source.Rect();
    engine::RectTransform& to = copy.Rect();
    to.SetLocalScale(from.GetLocalScale());
    to.SetSizeDelta(from.GetSizeDelta());
    to.SetOffsetMin(from.GetOffsetMin());
    to.SetOffsetMax(from.GetOffsetMax());
    // Started last, because the task takes the copy's position as its starting point.
    StartTask(RiseToast(copy.GetRef()));
}

engine::Task HeaderPanel::RiseToast(engine::Ref<engine::GameObject> copy) {
    const engine::Vector2 start = copy->Rect().GetAnchoredPosition();
    float t = 0.0f;
    // The copy is looked up again after each wait, as it may have been destroyed meanwhile; the
    // task then ends without touching the face.
    while (engine::GameObject* object = copy.Get()) {
        // Clamped so that a long frame still ends exactly TOAST_RISE up: at 0.35 seconds k is 0.5
        // and the text stands 12 units up, at 0.9 seconds k is 1 and it stands at 24.
        const float k = std::clamp(t / TOAST_SECONDS, 0.0f, 1.0f);
        object->Rect().SetAnchoredPosition({start.x, start.y + TOAST_RISE * k});
        if (k >= 1.0f) {
            SetFaceIconFromHpRatio();
            engine::Destroy(*object);
            co_return;
        }
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}

// With no listener held the click is dropped, here and in the click methods below.
void HeaderPanel::OnClickShare() {
    if (auto* listener = mOnClickHeaderButtonListener.Get()) listener->OnClickShareButton();
}

void HeaderPanel::OnClickPause() {
    if (auto* listener = mOnClickHeaderButtonListener.Get()) listener->OnClickPauseButton();
}

void HeaderPanel::OnClickExit() {
    if (auto* listener = mOnClickHeaderButtonListener.Get()) listener->OnClickExitButton();
}

void HeaderPanel::OnClickOption() {
    if (auto* listener = mOnClickHeaderButtonListener.Get()) listener->OnClickOptionButton();
}

void HeaderPanel::OnClickSetting() {
    if (auto* listener = mOnClickHeaderButtonListener.Get()) listener->OnClickSettingButton();
}
