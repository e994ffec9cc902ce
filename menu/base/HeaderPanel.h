#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine
class GaugeController;
class OnClickHeaderButtonListener;

// The bar at the top of the play scenes: face, level, HP, MP and experience with their gauges,
// stamina, gold coins and the four header buttons. It keeps no game data: the scene controller
// pushes every value in, and the last values are kept only to redraw gauges and pick the face.
// Template references: imageFace, textLevel, textHp, textHpMax, textMp, textMpMax, textExp,
// textStamina, textCoin, hpGauge, mpGauge, expGauge, buttonShare, buttonOption, buttonExit,
// buttonSetting, toastBase (the level-up text, hidden; may be absent).
class HeaderPanel : public BaseBehaviour {
public:
    // How high the level-up text rises, over how long.
    static constexpr float TOAST_RISE = 24.0f;
    static constexpr float TOAST_SECONDS = 0.7f;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    // The panel's own start (face and the share and setting buttons), run once: the controller
    // calls it before filling the panel, so that its values are never overwritten by the start.
    void StartPanel();

    void _SetHpValue(int value);
    void SetHpValue(int value);
    void _SetHpMax(int value);
    void SetHpMax(int value);
    void _SetMpValue(int value);
    void SetMpValue(int value);
    void _SetMpMax(int value);
    void SetMpMax(int value);
    // -1 and -1 show "MAX" and a full gauge (the level cap).
    void _SetExp(int64_t value, int64_t max);
    void SetExp(int64_t value, int64_t max);

    void SetLevel(int value);
    // Stamina points (1000 = full), or -1 for infinite stamina.
    void SetStamina(int value);
    void SetCoin(int64_t value);
    void SetFaceIcon(int face);

    void ChangeHpGauge();
    void ChangeMpGauge();
    void ChangeExpGauge();
    void SetFaceIconFromHpRatio();

    // Exit button in the menu, pause button in battle; the option button shows a blank caption and
    // stays disabled.
    void SetScene(bool isMenu);
    void SetOnClickHeaderButtonListener(OnClickHeaderButtonListener* listener);

    void LevelUpAnimation();
    void ShowToast();

    void OnClickShare();
    void OnClickPause();
    void OnClickExit();
    void OnClickOption();
    void OnClickSetting();

    static std::string StaminaText(int value);
    static std::string ExpText(int64_t value, int64_t max);

    int GetFace() const { return mFace; }

private:
    engine::Task RiseToast(engine::Ref<engine::GameObject> copy);

    engine::Image* mImageFace = nullptr;
    engine::Text* mTextLevel = nullptr;
    engine::Text* mTextHp = nullptr;
    engine::Text* mTextMp = nullptr;
    engine::Text* mTextHpMax = nullptr;
    engine::Text* mTextMpMax = nullptr;
    engine::Text* mTextExp = nullptr;
    engine::Text* mTextStamina = nullptr;
    engine::Text* mTextCoin = nullptr;
    GaugeController* mHpGaugeController = nullptr;
    GaugeController* mMpGaugeController = nullptr;
    GaugeController* mExpGaugeController = nullptr;
    engine::Button* mButtonShare = nullptr;
    engine::Button* mButtonOption = nullptr;
    engine::Button* mButtonExit = nullptr;
    engine::Button* mButtonSetting = nullptr;
    engine::Ref<OnClickHeaderButtonListener> mOnClickHeaderButtonListener;
    int mHpValue = 0;
    int mHpMax = 0;
    int mMpValue = 0;
    int mMpMax = 0;
    int64_t mExpValue = 0;
    int64_t mExpMax = 0;
    engine::Text* mToastBase = nullptr;
    int mFace = 0;
    bool mIsPanelStarted = false;
};
