/*
 * Shows a kill's rewards in the running battle by passing each call on to the battle controller.
 * Icons and level-up texts are copies of scene templates placed under the same parent, and parts
 * the scene lacks are skipped.
 */
#include "battle/rewards/BattleRewardHost.h"

#include <algorithm>

#include "battle/BattleCtr.h"
#include "battle/drop/DropAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "ui/ToastAreaController.h"

namespace {

// Rises from where the template put it and goes once a second has passed (scaled time).
engine::Task RiseAndVanish(engine::Ref<engine::GameObject> text, engine::Vector2 from, float rise) {
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // The text can be destroyed between two frames, so it is checked after each wait and
        // before it is touched.
        if (!text.IsAlive()) co_return;
        t += engine::Time::DeltaTime();
        // The clamp stops a long last frame from overshooting: with a rise of 24, t = 0.5 gives 12
        // and t = 1.2 still gives 24.
        text->Rect().SetAnchoredPosition({from.x, from.y + rise * std::min(t, 1.0f)});
        if (t >= 1.0f) {
            engine::Destroy(*text);
            co_return;
        }
    }
}

} // namespace

int BattleRewardHost::GetDropNum(const Status& partyStatus) { return mCtr.GetDropNum(partyStatus); }

void BattleRewardHost::ShowDropAnimation(ResourceManager::SpritePtr sprite, int type) {
    DropAnimation* base = mCtr.GetDropItemBase();
    if (base == nullptr) return;
    engine::GameObject& copy = engine::Instantiate(base->GetGameObject(), base->GetGameObject().GetParent());
    // The image is set before the copy is activated, so it never appears with the template's
    // picture.
    copy.GetComponentOf<DropAnimation>()->SetImage(std::move(sprite), type);
    copy.SetActive(true);
}

void BattleRewardHost::ShowToast(std::string text, std::string soundName, int addLineCnt) {
    if (ToastAreaController* toasts = mCtr.GetToastAreaController())
        toasts->ShowToast(std::move(text), std::move(soundName), addLineCnt);
}

void BattleRewardHost::OnPlayerLevelUp(int level) {
    AudioManager::PlaySound(Define::SOUND_LEVELUP);
    mCtr.SetLevel(level);
    mCtr.LevelUpAnimation();
    PlayerLevelUpAnimation();
}

void BattleRewardHost::SetHeaderExp(int64_t exp, int64_t next) { mCtr.SetExp(exp, next); }

void BattleRewardHost::PlayerLevelUpAnimation() {
    // The effect and the rising text are independent; a scene with only one of them still shows
    // that one.
    if (engine::Animator* effect = mCtr.GetLevelUpEffectAnimator()) effect->Play(LEVELUP_STATE);
    engine::Text* base = mCtr.GetLevelUpToastBase();
    if (base == nullptr) return;
    engine::GameObject& copy = engine::Instantiate(base->GetGameObject(), base->GetGameObject().GetParent());
    copy.SetActive(true);
    mCtr.StartTask(RiseAndVanish(engine::Ref<engine::GameObject>(copy), copy.Rect().GetAnchoredPosition(),
                                 LEVELUP_RISE));
}
