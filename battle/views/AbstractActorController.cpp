/*
 * Binds a fighter to its view and attacks on its behalf. Each beat adds to a timer; when the timer
 * reaches the fighter's attack interval, the view plays its attack animation and hands one or two
 * actions to the referee. The lunge is a separate frame-by-frame task that moves only the picture.
 */
#include "battle/views/AbstractActorController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/Define.h"
#include "foundation/MyRandom.h"
#include "model/combat/BattleAction.h"
#include "model/combat/Referee.h"
#include "model/combat/StatusManager.h"
#include "ui/ElasticityImageController.h"

void AbstractActorController::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("charaImage", mCharaImage);
    binder.Ref("elasticityImageController", mElasticityImageController);
}

void AbstractActorController::Awake() {
    // The laid-out size is kept before any pulse changes it; each new binding starts from it.
    if (mCharaImage != nullptr) mPictureSizeDelta = mCharaImage->Rect().GetSizeDelta();
}

void AbstractActorController::SetBattleStatus(StatusManager* battleStatus) {
    if (battleStatus == nullptr) {
        // The previous fighter stays in mBattleStatus; beats are ignored because the view is
        // hidden.
        GetGameObject().SetActive(false);
        return;
    }
    mAtkTicks = 0.0f;
    GetGameObject().SetActive(true);
    battleStatus->BattleStart();
    mBattleStatus = battleStatus;
    std::shared_ptr<const engine::Sprite> sprite = battleStatus->GetCharaImage();
    if (mCharaImage == nullptr) return;
    mCharaImage->SetSprite(sprite);
    // The pulse squeezed the picture; give it back its laid-out height before the view is resized
    // for the new fighter, so the new pulse measures the right one.
    if (mElasticityImageController != nullptr) mElasticityImageController->AnimationStop();
    mCharaImage->Rect().SetSizeDelta(mPictureSizeDelta);
    SetActorSize(sprite ? sprite->GetWidth() : 0.0f, sprite ? sprite->GetHeight() : 0.0f);
    if (mElasticityImageController != nullptr) mElasticityImageController->AnimationStart();
}

bool AbstractActorController::IsAlive() const { return mBattleStatus != nullptr && mBattleStatus->IsAlive(); }

bool AbstractActorController::IsHidden() const { return !GetGameObject().IsActiveInHierarchy(); }

void AbstractActorController::Tick() {
    if (IsHidden() || mBattleStatus == nullptr) return;
    mAtkTicks += Define::ONE_TICK_TIME;
    const Status status = mBattleStatus->GetStatus();
    // atkSpeed is an interval, so a smaller value attacks more often. Time beyond it is dropped by
    // the reset to zero, not carried over.
    if (status.atkSpeed > mAtkTicks) return;
    mAtkTicks = 0.0f;
    int attacks = 1;
    if (mBattleStatus->IsParalysis()) {
        // A paralysed fighter may lose the turn on the coin toss. The timer is already reset, so
        // it waits a full interval for the next try, and it gets no second attack.
        if (MyRandom::CoinToss()) return;
        AnimationAttack();
    } else {
        AnimationAttack();
        if (MyRandom::Get(10000) < status.continueActionRate) attacks = 2;
    }
    for (int i = 0; i < attacks; ++i) {
        // The referee may end the fight (and the battle controller rebind this view) in between.
        if (mBattleStatus == nullptr) return;
        BattleAction action = mBattleStatus->GetAtkAction();
        Referee::PostAction(action);
    }
}

void AbstractActorController::StartLunge(float distance, float duration) {
    // The old lunge must end first, or two tasks would write the same position.
    mLunge.Stop();
    mLunge = StartTask(Lunge(distance, duration));
}

engine::Task AbstractActorController::Lunge(float distance, float duration) {
    if (mCharaImage == nullptr) co_return;
    engine::RectTransform& rect = mCharaImage->Rect();
    const float y = rect.GetAnchoredPosition().y;
    float t = 0.0f;
    // Out in `duration`, back in `duration`; a pause holds the picture where it is.
    while (t < 2.0f * duration) {
        // Rises from 0 to 1, then falls back: with a duration of 0.2, t = 0.1 gives 0.5 on the way
        // out and t = 0.3 gives 2 - 1.5 = 0.5 on the way back.
        const float k = t < duration ? t / duration : 2.0f - t / duration;
        rect.SetAnchoredPosition({distance * std::clamp(k, 0.0f, 1.0f), y});
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
    // The last frame rarely lands exactly on the end, so x is set to 0 here. A duration of 0 skips
    // the loop and comes straight to this line.
    rect.SetAnchoredPosition({0.0f, y});
}
