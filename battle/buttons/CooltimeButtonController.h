#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Button;
class Image;
class Sprite;
} // namespace engine

// A chip's button in the battle: its icon, its action on a tap, then a lock for the chip's cool
// time while a shade over the icon shrinks away. Taps pass through (do nothing) from creation until
// the battle controller says a fight runs.
// Template references: button, icon, shade (a filled Image over the icon).
class CooltimeButtonController : public BaseBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override { OnStart(); }

    void SetButton(std::shared_ptr<const engine::Sprite> icon, float coolTime, bool needThrough,
                   std::function<void()> action);
    void SetEnable(bool enable);
    // Only while the icon is shown: interactable exactly when `enable` and not forced off.
    void SetInteractable(bool enable);
    // Clearing the flag alone changes nothing: the caller checks usability again afterwards.
    void SetForceDisable(bool disable);
    void SetThrough(bool isThrough);
    bool IsCooltime() const { return mIsCooltime; }

    bool IsThrough() const { return mIsThrough; }
    bool IsForceDisable() const { return mForceDisable; }
    bool IsIconShown() const;
    float GetCoolTime() const { return mCoolTime; }
    engine::Button* GetButton() const { return mButton; }
    engine::Image* GetShade() const { return mShade; }
    engine::Image* GetIcon() const { return mIcon; }

    void OnClick();

protected:
    virtual void OnStart();

private:
    engine::Task Cooldown();

    engine::Button* mButton = nullptr;
    engine::Image* mIcon = nullptr;
    engine::Image* mShade = nullptr;
    std::function<void()> mClickAction;
    bool mIsCooltime = false;
    float mCoolTime = 0.0f;
    bool mIsNeedThrough = false;
    bool mIsThrough = true;
    bool mForceDisable = false;
};
