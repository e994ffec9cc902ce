/*
 * Keeps one fighter's combat state: a composed status, current HP and MP, and a list of timed
 * states held by shared pointer. A received action enters through RecvAction, timed states call
 * back through OnOneSecElapsed and OnFinish, and the maximum and effect-rate getters read the
 * composed status. HP and MP each have their own burst maximum and flags. Derived classes supply
 * the normal attack and the image, and can reach the base status and permanent payload.
 */
#pragma once

#include "data/Status.h"
#include "engine/core/Task.h"
#include "model/combat/Actor.h"
#include "model/combat/AddStateReason.h"
#include "model/combat/BuffInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/WeakListener.h"
#include "model/combat/ActionNoticeListener.h"
#include "model/combat/BuffInfoEventListener.h"
#include "model/combat/OnChangedStatusListener.h"
#include "model/combat/BuffStatus.h"
#include "model/combat/DamageReason.h"
#include "model/combat/HealReason.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Component;
class Sprite;
} // namespace engine

class ActionNoticeListener;
// A forward declaration is enough here, even for GetAtkAction's return by value, but a source file
// that calls or implements that method needs the full type.
class BattleAction;
class OnChangedStatusListener;

// Common base of every fighter: composes the real status from the base status, the permanent
// payload and the timed states, holds current HP and MP, and resolves the actions it receives.
class StatusManager : public Actor, public BuffInfoEventListener {
public:
    // The predicates such as IsParalysis look states up by these ids, so a number changed here
    // without the matching state data makes them answer for another state.
    static constexpr int STATE_ID_POISON = 2;
    static constexpr int STATE_ID_PARALYSIS = 3;
    static constexpr int STATE_ID_BLIND = 4;
    static constexpr int STATE_ID_SILENT = 5;
    static constexpr int STATE_ID_PANIC = 6;
    static constexpr int STATE_ID_UNDEAD = 7;
    static constexpr int STATE_ID_SLOW = 62;
    // On the per-10000 scale of GetAvoidRate, 7500 is a 75 percent chance.
    static constexpr int BLIND_AVOID_RATE = 7500;

    StatusManager() = default;
    ~StatusManager() override;
    // Copying is barred because a copy would share the same BuffInfo objects and the auto-heal
    // task handle, while the running loop still pointed at the original.
    StatusManager(const StatusManager&) = delete;
    StatusManager& operator=(const StatusManager&) = delete;

    // Actor
    void RecvAction(BattleAction& action) override;
    // Current HP starts at 0, so a new fighter counts as dead until HP has been filled, whatever
    // its maximum is.
    bool IsAlive() const override { return mNowHp > 0; }

    // BuffInfoEventListener
    engine::Component* GetLooper() const override { return mLooper.Get(); }
    void OnOneSecElapsed(BuffInfo& info) override;
    // The argument is a plain reference, so code that takes the state off the list must keep a
    // shared pointer to it for as long as it still uses info.
    void OnFinish(BuffInfo& info) override;

    // The fighter's normal attack.
    virtual BattleAction GetAtkAction() = 0;
    virtual std::shared_ptr<const engine::Sprite> GetCharaImage() = 0;

    // Views and loopers are components: they are held weakly, and one destroyed without being
    // unset counts as none.
    void SetActionNoticeListener(ActionNoticeListener* listener) { mActionNoticeListener = listener; }
    void SetOnChangedStatusListener(OnChangedStatusListener* listener) {
        mOnChangedStatusListener = listener;
    }
    void SetLooper(engine::Component* looper) { mLooper = engine::Ref<engine::Component>(looper); }

    void BattleStart();
    StatusManager& SetStatus(bool isHpMpMax);
    // Hands out a copy, so changes made to it never reach the fighter; the maximum and rate
    // getters below read the same composed status and are stale until it is recomposed.
    Status GetStatus() const { return mRealStatus; }
    int GetMaxHp() const { return mRealStatus.hp; }
    int GetMaxMp() const { return mRealStatus.mp; }
    int GetNowHp() const { return mNowHp; }
    int GetNowMp() const { return mNowMp; }
    int GetBurstMaxHp() const;
    int GetBurstMaxMp() const;

    bool IsAddState(int addStateId) const;
    bool IsParalysis() const { return IsAddState(STATE_ID_PARALYSIS); }
    bool IsBlind() const { return IsAddState(STATE_ID_BLIND); }
    bool IsSilent() const { return IsAddState(STATE_ID_SILENT); }
    bool IsPanic() const { return IsAddState(STATE_ID_PANIC); }
    bool IsUndead() const { return IsAddState(STATE_ID_UNDEAD); }
    int GetAtkNum() const;
    float GetSkillEffectRate() const { return mRealStatus.skillEffectRate; }
    float GetItemEffectRate() const { return mRealStatus.itemEffectRate; }
    int GetReduceUseMp(int mp) const;
    float GetRediceCooltime(float coolTime) const;
    // Turns a percentage into a multiplier: 25 gives 0.25 and 100 gives 1.0, with no clamping of
    // negative values or values over 100.
    static float PercentToValue(float per) { return per / 100.0f; }
    void SetForceAtkStatus(int hit, int criticalRate, float criticalDamageRate, int fixDamage);
    void DebugPrint() const;

    void DamageHp(int point);
    void DamageMp(int point);
    int HealHp(int point);
    int HealMp(int point);
    void UseMp(int point);
    void CheckHpCorrect();
    void CheckMpCorrect();
    void WhenVictoryHeal();

    // Returns whether the state was taken; a state whose id is already on is dropped unreported.
    bool AddBuff(const std::shared_ptr<BuffInfo>& info, AddStateReason reason);
    // A state that is not on is left alone. The caller recomposes the status.
    void RemoveBuff(const std::shared_ptr<BuffInfo>& info, AddStateReason reason);
    void RemoveAllBuffs(AddStateReason reason);
    void RemoveAllDebuffs(AddStateReason reason);
    void RemoveAllAddStates(AddStateReason reason);
    void CheckSpecialTmpBuffs();
    // Returns the live list, not a snapshot. Adding or removing a state can invalidate iterators
    // into it, so copy the list before looping over code that may change states.
    const std::vector<std::shared_ptr<BuffInfo>>& GetTmpBuffStatusList() const { return mTmpBuffStatusList; }

    void StartAutoHealLoop();
    void StopAutoHealLoop();

    // Resolution steps; each Judge is one draw of MyRandom.Get(10000).
    static bool JudgeCounter(int counterRate);
    static bool Judge(int rate);
    static bool JudgeCritical(int criticalRate);
    static bool JudgeAddState(int atkRate, int resistRate);
    static bool JudgeAvoid(int hit, int avoid);
    // The evasion chance per 10000 of JudgeAvoid, without the draw.
    static int GetAvoidRate(int hit, int avoid);
    // The result has two parts: the returned damage and isInvalidAttack, which the caller must
    // read as well. Being const, it leaves applying the damage to the caller.
    int CalcDamage(const Status& myStatus, const Status& actorStatus, bool isCritical,
                   bool& isInvalidAttack) const;
    static int GetVariability();
    void JudgeAddStateFromNormalAttack(const Status& myStatus, const Status& actorStatus);

protected:
    Status mBaseStatus;
    std::optional<BuffStatus> mBaseBuffStatus;

private:
    // The body is not in this header, so only a source file that defines the template can
    // instantiate it.
    template <class Predicate>
    void RemoveStatesWhere(AddStateReason reason, Predicate predicate);
    void UpdateBurstFlags(bool raised, bool& isExist, bool& isCheck);
    // The gauge, its burst maximum and its flag come in by reference, so one body can serve both
    // HP and MP; pass members of the same gauge together.
    void DamageWithBurst(int point, int& now, int realMax, int& burstMax, bool& isCheck);
    int IndexOf(const BuffInfo& info) const;
    std::shared_ptr<BuffInfo> MakeState(int addStateId, const BuffStatus& payload, int duration);
    // Static with an explicit self, so the task holds a bare pointer that does not keep the
    // fighter alive; the loop must be stopped before the fighter goes away.
    static engine::Task AutoHealLoop(StatusManager* self);

    std::vector<std::shared_ptr<BuffInfo>> mTmpBuffStatusList;
    Status mRealStatus;
    bool mHasRealStatus = false;
    WeakListener<ActionNoticeListener> mActionNoticeListener;
    WeakListener<OnChangedStatusListener> mOnChangedStatusListener;
    engine::Ref<engine::Component> mLooper;
    int mNowHp = 0;
    int mNowMp = 0;
    engine::TaskHandle mAutoHealLoop;
    bool mHasAutoHealLoop = false;
    bool mIsExistHpBurstBuffs = false;
    bool mIsExistMpBurstBuffs = false;
    bool mIsCheckHpBurst = false;
    bool mIsCheckMpBurst = false;
    int mHpBurstMax = 0;
    int mMpBurstMax = 0;
    std::shared_ptr<BuffInfo> mAlwaysBlindInfo;
    std::vector<AddStateMasterData> mAddStateRows;
};
