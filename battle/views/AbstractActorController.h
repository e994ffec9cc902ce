#pragma once

#include "battle/views/IBattleCharacterAnimation.h"
#include "battle/views/TickCell.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Image;
} // namespace engine
class ElasticityImageController;
class StatusManager;

// Base of every fighter view: binds a fighter to its picture and runs the fighter's attack timer,
// one step per battle beat, posting its normal attacks to the referee.
// Template references: charaImage (the picture, an Image), elasticityImageController (its pulse).
class AbstractActorController : public BaseBehaviour, public TickCell, public IBattleCharacterAnimation {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;

    // nullptr hides the view (a hidden view ignores beats). The fighter is not owned: it must
    // outlive the view's binding (the battle controller keeps it until the scene is freed).
    virtual void SetBattleStatus(StatusManager* battleStatus);
    virtual void SetActorSize(float spriteWidth, float spriteHeight) = 0;

    StatusManager* GetStatusManager() const { return mBattleStatus; }
    bool IsAlive() const;

    void Tick() final;

    float GetAtkTicks() const { return mAtkTicks; }
    engine::Image* GetCharaImage() const { return mCharaImage; }

protected:
    // The attack lunge: the picture's x goes to `distance` in `duration` seconds and back.
    void StartLunge(float distance, float duration);
    bool IsHidden() const;

    engine::Image* mCharaImage = nullptr;
    ElasticityImageController* mElasticityImageController = nullptr;
    StatusManager* mBattleStatus = nullptr;
    float mAtkTicks = 0.0f;

private:
    engine::Task Lunge(float distance, float duration);

    engine::TaskHandle mLunge;
    engine::Vector2 mPictureSizeDelta;
};
