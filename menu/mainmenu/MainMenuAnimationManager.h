#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
class Binder;
class GameObject;
class Image;
} // namespace engine

class MainMenuAnimationManagerEventListener {
public:
    virtual ~MainMenuAnimationManagerEventListener() = default;
    virtual void OnFinishSlideAnimation() = 0;
};

// Slides the menu between its top panel and its sub panel in 0.2 s: the panels, the other-menu
// panel, the sub panel's guide line and back button move along x, and the shade behind the sub
// panel fades between alpha 0 and 0.32. A request for the panel already shown only reports the end.
// Scene references: mPanel1, mPanel2, mOtherMenuPanel, mSubGuide, mBackButton, mShadow.
class MainMenuAnimationManager : public engine::Component {
public:
    static constexpr float DURATION = 0.2f;
    static constexpr int PANEL_SHOWN_X = 24;
    static constexpr int PANEL_HIDDEN_X = -456;
    static constexpr int OTHER_MENU_SHOWN_X = -24;
    static constexpr int OTHER_MENU_HIDDEN_X = 456;
    static constexpr int SUB_GUIDE_SHOWN_X = -24;
    static constexpr int SUB_GUIDE_HIDDEN_X = 496;
    static constexpr int BACK_BUTTON_SHOWN_X = -24;
    static constexpr int BACK_BUTTON_HIDDEN_X = 256;
    static constexpr float SHADOW_ALPHA = 0.32f;

    void Bind(engine::Binder& binder) override;

    void SetEventLietener(MainMenuAnimationManagerEventListener* listener) { mListener = listener; }
    void ShowPanel1();
    void ShowPanel2();
    bool IsShowPanel1() const { return mIsShowPanel1; }

private:
    engine::Task Slide();

    engine::GameObject* mPanel1 = nullptr;
    engine::GameObject* mPanel2 = nullptr;
    engine::GameObject* mOtherMenuPanel = nullptr;
    engine::GameObject* mSubGuide = nullptr;
    engine::GameObject* mBackButton = nullptr;
    engine::Image* mShadow = nullptr;
    bool mIsShowPanel1 = true;
    MainMenuAnimationManagerEventListener* mListener = nullptr;
    engine::TaskHandle mSlide;
};
