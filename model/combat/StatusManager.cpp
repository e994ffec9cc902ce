/*
 * Runs a fighter's combat state: composed status, current HP and MP, temporary states,
 * regeneration and the handling of incoming actions. SetStatus adds buffs and passive states to
 * mBaseStatus and stores the clamped result in mRealStatus, which the damage, heal and judging
 * code reads. RecvAction resolves a hit, heal or added state against copies of both statuses,
 * changes HP and MP through DamageHp and DamageMp, and reports to the action notice listener.
 * Active states act through OnOneSecElapsed, passive ones through the next SetStatus, so code that
 * adds or removes a passive state must recompose.
 */
#include "model/combat/StatusManager.h"

#include "data/MyDatabase.h"
#include "data/tables/master/AddStateMasterData.h"
#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/MyRandom.h"
#include "foundation/NumUtil.h"
#include "model/combat/ActionNoticeListener.h"
#include "model/combat/BattleAction.h"
#include "model/combat/OnChangedStatusListener.h"
#include "model/combat/SkillStatus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Chances are whole numbers out of 10000, so 2500 means 25 percent.
constexpr int JUDGE_RANGE = 10000;
constexpr int MIN_AVOID_RATE = 100;
constexpr int MAX_AVOID_RATE = 9900;
constexpr int BASE_AVOID_RATE = 2000;
constexpr float MIN_ATK_SPEED = 0.4f;
constexpr int MAX_COUNTER_RATE = 5000;
constexpr float MAX_EFFECT_RATE = 10.0f;
constexpr float MIN_IMPAIRED_DAMAGE_RATE = 0.3f;
constexpr float MIN_AUTO_HEAL_INTERVAL = 1.0f;
constexpr float UNDEAD_DAMAGE_BONUS = 0.15f;
constexpr float MIN_COOLTIME = 0.1f;
constexpr int STATUS_ID_HP_RATE = 251;
constexpr int STATUS_ID_ATK_SPEED_RATE = 257;

// Rounds up and saturates: 2.1 gives 3 and −2.5 gives −2. The negated comparison also sends NaN to
// the maximum, since converting it to int would be undefined.
int CeilToInt(float value) {
    const float up = std::ceil(value);
    if (!(up < 2147483648.0f)) return std::numeric_limits<int>::max();
    if (up < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(up);
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Ties a state id to the Status fields holding the attacker's chance and the receiver's
// resistance, so one loop serves all ailments.
struct Ailment {
    int id;
    int Status::*atkRate;
    int Status::*resist;
};

const std::array<Ailment, 7> AILMENTS{{
    {StatusManager::STATE_ID_POISON, &Status::poisonAtkRate, &Status::poisonRes},
    {StatusManager::STATE_ID_PARALYSIS, &Status::paralysisAtkRate, &Status::paralysisRes},
    {StatusManager::STATE_ID_BLIND, &Status::blindAtkRate, &Status::blindRes},
    {StatusManager::STATE_ID_SILENT, &Status::silentAtkRate, &Status::silentRes},
    {StatusManager::STATE_ID_PANIC, &Status::panicAtkRate, &Status::panicRes},
    {StatusManager::STATE_ID_SLOW, &Status::slowAtkRate, &Status::slowRes},
    {StatusManager::STATE_ID_UNDEAD, &Status::undeadAtkRate, &Status::undeadRes},
}};

// A state outside the table has no resistance, so the 0 makes the resist roll in RecvAction fail
// to block it.
int ResistanceOf(const Status& status, int addStateId) {
    for (const Ailment& ailment : AILMENTS) {
        if (ailment.id == addStateId) {
            return status.*ailment.resist;
        }
    }
    return 0;
}

// The single-to-decimal conversion, skipping its text round trip for the common neutral rate.
Decimal FloatToDecimal(float value) { return value == 1.0f ? Decimal(1) : Decimal::FromFloat(value); }

// For paths that must report their result: a missing listener raises an error instead of losing
// the notice. AddBuff and RemoveBuff do without it, as they can run before a listener is attached.
ActionNoticeListener& Required(ActionNoticeListener* listener) {
    if (listener == nullptr) {
        throw engine::GameError("StatusManager: no action notice listener is attached");
    }
    return *listener;
}

} // namespace

// The regeneration task and the states hold a plain pointer to this fighter, and a state may be
// shared elsewhere, so their loops have to end before the fighter goes.
StatusManager::~StatusManager() {
    StopAutoHealLoop();
    for (const auto& info : mTmpBuffStatusList) {
        info->StopLoop();
    }
}

// Fills both pools from the composed status, so SetStatus must have run before.
void StatusManager::BattleStart() {
    mNowHp = mRealStatus.hp;
    mNowMp = mRealStatus.mp;
}

// Tracks whether a buff is raising a maximum. When the last one ends, isCheck is set once and
// stays set until DamageWithBurst has brought the extra points back under the normal maximum.
void StatusManager::UpdateBurstFlags(bool raised, bool& isExist, bool& isCheck) {
    if (raised) {
        isExist = true;
        isCheck = false;
    } else {
        if (isExist) {
            isCheck = true;
        }
        isExist = false;
    }
}

// Rebuilds mRealStatus from mBaseStatus each time, so nothing accumulates over repeated calls. HP
// and MP are only lowered to their caps unless isHpMpMax asks for a refill.
StatusManager& StatusManager::SetStatus(bool isHpMpMax) {
    BuffStatus p;
    p.Preset();
    if (mBaseBuffStatus) {
        p.Add(*mBaseBuffStatus);
        if (mBaseBuffStatus->alwaysBlind && !mAlwaysBlindInfo) {
            // A blind state from an attack may hold the id: then the permanent one waits for the
            // next composition after that state has gone.
            auto info = MakeState(STATE_ID_BLIND, BuffStatus(), -1);
            if (AddBuff(info, AddStateReason::SYSTEM)) {
                mAlwaysBlindInfo = info;
            }
        } else if (!mBaseBuffStatus->alwaysBlind && mAlwaysBlindInfo) {
            RemoveBuff(mAlwaysBlindInfo, AddStateReason::SYSTEM);
            mAlwaysBlindInfo.reset();
        }
    }

    BuffStatus t;
    bool hasPassiveState = false;
    for (const auto& info : mTmpBuffStatusList) {
        // Active states are left out because OnOneSecElapsed applies their payload every second;
        // adding it here would count it twice.
        if (!info->IsActive()) {
            t.Add(info->GetStatus());
            hasPassiveState = true;
        }
    }
    // Judged on the temporary states alone, so a lasting bonus from mBaseBuffStatus does not open
    // a burst. A raise of all statuses counts for both HP and MP.
    UpdateBurstFlags(t.hp > 0 || t.hpRate > 0.0f || t.allStatusValueRate > 0.0f, mIsExistHpBurstBuffs,
                     mIsCheckHpBurst);
    UpdateBurstFlags(t.mp > 0 || t.mpRate > 0.0f || t.allStatusValueRate > 0.0f, mIsExistMpBurstBuffs,
                     mIsCheckMpBurst);

    if (hasPassiveState) {
        p.Add(t);
    }
    // The first composition has no earlier status to compare with, so the listener is not called
    // for it.
    std::optional<Status> before;
    if (mHasRealStatus) {
        before = mRealStatus;
    }
    Status real = mBaseStatus;
    real.Add(p);

    const float all = p.allStatusValueRate;
    const int64_t each = p.allStatusValue;
    // Flat additions come before the rates, and the two rates are summed, not multiplied. With hp
    // 100, each 5, hpRate 1.25 and all 0.25, the result is 1.5 × (100 + 30) = 195.
    auto compose = [all](int value, int64_t added, float rate, const char* field) {
        return CeilToInt((rate + all) * static_cast<float>(NumUtil::AddStatus(value, added, field)));
    };
    real.hp = compose(real.hp, 6 * each, p.hpRate, "hp");
    real.mp = compose(real.mp, 2 * each, p.mpRate, "mp");
    real.str = compose(real.str, each, p.strRate, "str");
    real.vit = compose(real.vit, each, p.vitRate, "vit");
    real.hit = compose(real.hit, each, p.hitRate, "hit");
    real.avoid = compose(real.avoid, each, p.avoidRate, "avoid");

    for (const Ailment& ailment : AILMENTS) {
        real.*ailment.resist =
            NumUtil::AddStatus(real.*ailment.resist, p.allAilmentResistRate, "ailment resist");
        real.*ailment.atkRate =
            NumUtil::AddStatus(real.*ailment.atkRate, p.allAilmentAtkRate, "ailment rate");
    }

    real.atkSpeed = p.atkSpeedRate * real.atkSpeed;
    real.cooltime = std::ceil(real.cooltime * 10.0f) / 10.0f;

    // These shares are taken from the composed hp and mp, so they have to follow compose.
    real.autoHealHpValue =
        NumUtil::AddStatus(real.autoHealHpValue,
                           CeilToInt(p.autoHealHpValueRate * static_cast<float>(real.hp)), "autoHealHpValue");
    real.autoHealMpValue =
        NumUtil::AddStatus(real.autoHealMpValue,
                           CeilToInt(p.autoHealMpValueRate * static_cast<float>(real.mp)), "autoHealMpValue");
    real.whenVictoryHealHpValue = NumUtil::AddStatus(
        real.whenVictoryHealHpValue, CeilToInt(p.whenVictoryHealHpValueRate * static_cast<float>(real.hp)),
        "whenVictoryHealHpValue");
    real.whenVictoryHealMpValue = NumUtil::AddStatus(
        real.whenVictoryHealMpValue, CeilToInt(p.whenVictoryHealMpValueRate * static_cast<float>(real.mp)),
        "whenVictoryHealMpValue");

    // Limits come last so that no later addition can push a value past them.
    real.atkSpeed = std::max(real.atkSpeed, MIN_ATK_SPEED);
    if (real.atkNum <= 0) real.atkNum = 1;
    real.counterRate = std::min(real.counterRate, MAX_COUNTER_RATE);
    real.useMpRate = std::max(real.useMpRate, 0.0f);
    real.cooltimeRate = std::max(real.cooltimeRate, 0.0f);
    real.autoHealHpInterval = std::max(real.autoHealHpInterval, MIN_AUTO_HEAL_INTERVAL);
    real.autoHealMpInterval = std::max(real.autoHealMpInterval, MIN_AUTO_HEAL_INTERVAL);
    real.skillEffectRate = std::min(real.skillEffectRate, MAX_EFFECT_RATE);
    real.itemEffectRate = std::min(real.itemEffectRate, MAX_EFFECT_RATE);
    real.impairedDamageRate = std::max(real.impairedDamageRate, MIN_IMPAIRED_DAMAGE_RATE);

    mRealStatus = real;
    mHasRealStatus = true;

    // While a raising buff lasts, the burst maximum follows the composed value. It is not lowered
    // when the buff ends, which lets the extra points remain until they are spent.
    if (mIsExistHpBurstBuffs) mHpBurstMax = mRealStatus.hp;
    if (mIsExistMpBurstBuffs) mMpBurstMax = mRealStatus.mp;

    const int h = GetBurstMaxHp();
    const int m = GetBurstMaxMp();
    // With 1400 HP, a composed hp back at 1000 and a burst maximum of 1500, the 1400 stay.
    if (h < mNowHp || isHpMpMax) mNowHp = h;
    if (m < mNowMp || isHpMpMax) mNowMp = m;

    OnChangedStatusListener* changed = mOnChangedStatusListener.Get();
    // Called last, so the listener sees the new status and the corrected HP and MP.
    if (before && changed != nullptr) {
        changed->OnChangedStatus(*this, *before);
    }
    return *this;
}

int StatusManager::GetBurstMaxHp() const {
    const int value = std::max(mRealStatus.hp, mHpBurstMax);
    if (Define::DEBUG) {
        Log::I(StringFormat("GetBurstMaxHp={0}", value));
    }
    return value;
}

int StatusManager::GetBurstMaxMp() const {
    const int value = std::max(mRealStatus.mp, mMpBurstMax);
    if (Define::DEBUG) {
        Log::I(StringFormat("GetBurstMaxMp={0}", value));
    }
    return value;
}

bool StatusManager::IsAddState(int addStateId) const {
    for (const auto& info : mTmpBuffStatusList) {
        if (info->GetAddStateId() == addStateId) {
            return true;
        }
    }
    return false;
}

// Paralysis cuts a multi-hit attacker to a single hit.
int StatusManager::GetAtkNum() const { return IsParalysis() ? 1 : mRealStatus.atkNum; }

// A cost of zero or less passes through unchanged, while a real cost never drops below 1. For mp
// 10, useMp −2 and rate 0.5 the result is 4.
int StatusManager::GetReduceUseMp(int mp) const {
    if (mp <= 0) {
        return mp;
    }
    return std::max(1, CeilToInt(mRealStatus.useMpRate * static_cast<float>(mp + mRealStatus.useMp)));
}

// Rounds up to a tenth of a second after applying the 0.1 floor: 2.33 becomes 2.4.
float StatusManager::GetRediceCooltime(float coolTime) const {
    const float t = (mRealStatus.cooltime + coolTime) * mRealStatus.cooltimeRate;
    return std::ceil(std::max(t, MIN_COOLTIME) * 10.0f) / 10.0f;
}

// Writes into the composed status alone, so the next SetStatus discards these values.
void StatusManager::SetForceAtkStatus(int hit, int criticalRate, float criticalDamageRate, int fixDamage) {
    mRealStatus.hit = hit;
    mRealStatus.criticalRate = criticalRate;
    mRealStatus.criticalDamageRate = criticalDamageRate;
    mRealStatus.fixDamage = fixDamage;
}

void StatusManager::DebugPrint() const {
    if (Define::DEBUG) {
        Log::I(StringFormat("nowHp={0}, nowMp={1}", mNowHp, mNowMp));
    }
}

// Takes points away, or gives them back when point is negative, and winds down a finished burst.
// With now 1400, realMax 1000 and isCheck set, a loss of 100 fixes burstMax at 1400 and leaves
// 1300. A following heal of 200 first lowers burstMax to 1300 and gains nothing, so spent extra
// points cannot be regained. Once now is within realMax, burstMax returns to 0.
void StatusManager::DamageWithBurst(int point, int& now, int realMax, int& burstMax, bool& isCheck) {
    if (isCheck) {
        burstMax = std::max(now, realMax);
        if (realMax >= now) {
            burstMax = 0;
            isCheck = false;
        }
    }
    // Computed in 64 bits because a large heal is a large negative point and could overflow int.
    const int64_t next = static_cast<int64_t>(now) - point;
    const int limit = std::max(realMax, burstMax);
    if (next <= 0) {
        now = 0;
    } else {
        now = ClampToInt(std::min<int64_t>(next, limit));
    }
}

void StatusManager::DamageHp(int point) {
    DamageWithBurst(point, mNowHp, mRealStatus.hp, mHpBurstMax, mIsCheckHpBurst);
}

void StatusManager::DamageMp(int point) {
    DamageWithBurst(point, mNowMp, mRealStatus.mp, mMpBurstMax, mIsCheckMpBurst);
}

// Returns the amount after healRate, even where the cap absorbed part of it: a heal of 50 with 10
// HP missing still reports 50. A fallen or undead fighter gets 0.
int StatusManager::HealHp(int point) {
    if (mNowHp <= 0 || IsUndead()) {
        return 0;
    }
    const int r = CeilToInt(mRealStatus.healRate * static_cast<float>(point));
    DamageHp(-r);
    return r;
}

int StatusManager::HealMp(int point) {
    // MP recovery also depends on HP: a fallen fighter regains none.
    if (mNowHp <= 0 || IsUndead()) {
        return 0;
    }
    const int r = CeilToInt(mRealStatus.healRate * static_cast<float>(point));
    DamageMp(-r);
    return r;
}

void StatusManager::UseMp(int point) {
    // Fetched before the MP is taken, so a missing listener throws with the MP untouched.
    ActionNoticeListener& notice = Required(mActionNoticeListener.Get());
    DamageMp(point);
    notice.OnDamageMp(point, false, DamageReason::USE);
}

void StatusManager::CheckHpCorrect() {
    mNowHp = std::min(mNowHp, GetBurstMaxHp());
    if (mNowHp <= 0) mNowHp = 0;
}

void StatusManager::CheckMpCorrect() {
    mNowMp = std::min(mNowMp, GetBurstMaxMp());
    if (mNowMp <= 0) mNowMp = 0;
}

void StatusManager::WhenVictoryHeal() {
    ActionNoticeListener& notice = Required(mActionNoticeListener.Get());
    // Read ahead of the HP notice, so a recomposition started by the listener cannot alter the
    // amount.
    const int mpValue = mRealStatus.whenVictoryHealMpValue;
    if (mRealStatus.whenVictoryHealHpValue > 0) {
        notice.OnHealHp(HealHp(mRealStatus.whenVictoryHealHpValue), HealReason::VICTORY);
    }
    if (mpValue > 0) {
        notice.OnHealMp(HealMp(mpValue), HealReason::VICTORY);
    }
}

// Compares addresses, not state ids, so it finds this very object and gives −1 once it has left
// the list.
int StatusManager::IndexOf(const BuffInfo& info) const {
    for (size_t i = 0; i < mTmpBuffStatusList.size(); ++i) {
        if (mTmpBuffStatusList[i].get() == &info) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One state per id: a second one is refused, and the running one keeps its remaining time. The
// status is not recomposed here; callers do that when the payload is passive.
bool StatusManager::AddBuff(const std::shared_ptr<BuffInfo>& info, AddStateReason reason) {
    if (IsAddState(info->GetAddStateId())) {
        return false;
    }
    info->StartLoop();
    mTmpBuffStatusList.push_back(info);
    // The listener is optional because a constructor's SetStatus may add the permanent blind
    // before one is attached; CheckSpecialTmpBuffs can announce it later.
    if (ActionNoticeListener* notice = mActionNoticeListener.Get()) {
        notice->OnAddState(*info, reason);
    }
    return true;
}

void StatusManager::RemoveBuff(const std::shared_ptr<BuffInfo>& info, AddStateReason reason) {
    const int index = IndexOf(*info);
    if (index < 0) {
        return;
    }
    // info may refer to the list element itself, as when called from OnFinish; this copy keeps the
    // state alive past the erase and for the notice.
    std::shared_ptr<BuffInfo> keep = info;
    keep->StopLoop();
    mTmpBuffStatusList.erase(mTmpBuffStatusList.begin() + index);
    if (ActionNoticeListener* notice = mActionNoticeListener.Get()) {
        // index is the position the state had before removal, which a listener showing the same
        // order needs.
        notice->OnRemoveState(index, *keep, reason);
    }
}

// Removes the matching states but spares permanent ones, and recomposes once at the end instead of
// after each removal.
template <class Predicate>
void StatusManager::RemoveStatesWhere(AddStateReason reason, Predicate predicate) {
    bool removed = false;
    size_t i = 0;
    while (i < mTmpBuffStatusList.size()) {
        std::shared_ptr<BuffInfo> info = mTmpBuffStatusList[i];
        if (info->IsAlways() || !predicate(*info)) {
            ++i;
            continue;
        }
        info->StopLoop();
        // The next state slides into position i, so i is not advanced after an erase.
        mTmpBuffStatusList.erase(mTmpBuffStatusList.begin() + static_cast<std::ptrdiff_t>(i));
        Required(mActionNoticeListener.Get()).OnRemoveState(static_cast<int>(i), *info, reason);
        removed = true;
    }
    if (removed) {
        SetStatus(false);
    }
}

void StatusManager::RemoveAllBuffs(AddStateReason reason) {
    RemoveStatesWhere(reason, [](const BuffInfo& info) { return info.IsBuff(); });
}

void StatusManager::RemoveAllDebuffs(AddStateReason reason) {
    RemoveStatesWhere(reason, [](const BuffInfo& info) { return !info.IsBuff(); });
}

void StatusManager::RemoveAllAddStates(AddStateReason reason) {
    RemoveStatesWhere(reason, [](const BuffInfo&) { return true; });
}

// Announces the states already present again, for a listener attached after they were added.
void StatusManager::CheckSpecialTmpBuffs() {
    ActionNoticeListener& notice = Required(mActionNoticeListener.Get());
    // A copy, so a listener that adds or removes states does not disturb the iteration.
    const auto states = mTmpBuffStatusList;
    for (const auto& info : states) {
        notice.OnAddState(*info, AddStateReason::SYSTEM);
    }
}

void StatusManager::OnOneSecElapsed(BuffInfo& info) {
    ActionNoticeListener& notice = Required(mActionNoticeListener.Get());
    if (info.IsActive()) {
        const BuffStatus& payload = info.GetStatus();
        // For active states the rate is a share of the maximum: −0.02 of 1000 takes 20 HP.
        // Rounding up moves a loss toward zero, so 20.4 also takes 20.
        const int h = CeilToInt(payload.hpRate * static_cast<float>(GetBurstMaxHp()));
        const int m = CeilToInt(payload.mpRate * static_cast<float>(GetBurstMaxMp()));
        // A fallen fighter has nothing left to lose and must not be reported dead twice.
        const bool alive = mNowHp > 0;
        if (h < 0 && alive) {
            DamageHp(-h);
            notice.OnDamageHp(0, -h, false, DamageReason::POISON);
            if (mNowHp <= 0) {
                notice.OnDead(-h, false, DamageReason::POISON);
            }
        }
        if (h > 0) {
            notice.OnHealHp(HealHp(h), HealReason::REGENERATE);
        }
        // alive was read before the HP loss, so a state that drains both still takes its MP in the
        // second that proves fatal.
        if (m < 0 && alive) {
            DamageMp(-m);
            notice.OnDamageMp(-m, false, DamageReason::POISON);
        }
        if (m > 0) {
            notice.OnHealMp(HealMp(m), HealReason::REGENERATE);
        }
    }
    // Looked up after the notices, since a listener may have removed the state in the meantime.
    const int index = IndexOf(info);
    if (index >= 0) {
        notice.OnUpdateState(index, info);
    }
}

void StatusManager::OnFinish(BuffInfo& info) {
    const int index = IndexOf(info);
    if (index >= 0) {
        RemoveBuff(mTmpBuffStatusList[static_cast<size_t>(index)], AddStateReason::TIME);
    }
    // Runs even if the state had already left the list. info is not used after RemoveBuff, because
    // the list may have held its last owner.
    SetStatus(false);
}

void StatusManager::StartAutoHealLoop() {
    // Prevents two loops from healing side by side after a second start.
    StopAutoHealLoop();
    engine::Component* looper = mLooper.Get();
    if (looper == nullptr) {
        throw engine::GameError("StatusManager: regeneration needs a looper");
    }
    mAutoHealLoop = looper->StartTask(AutoHealLoop(this));
    mHasAutoHealLoop = true;
}

void StatusManager::StopAutoHealLoop() {
    if (mHasAutoHealLoop) {
        mAutoHealLoop.Stop();
        mHasAutoHealLoop = false;
    }
}

engine::Task StatusManager::AutoHealLoop(StatusManager* self) {
    float hpTimer = 0.0f;
    float mpTimer = 0.0f;
    while (true) {
        const float dt = engine::Time::DeltaTime();
        // A reference taken anew each frame, so changed heal values and intervals take effect
        // without restarting the loop.
        const Status& status = self->mRealStatus;
        if (status.autoHealHpValue > 0) {
            hpTimer += dt;
            if (hpTimer >= status.autoHealHpInterval) {
                Required(self->mActionNoticeListener.Get())
                    .OnHealHp(self->HealHp(status.autoHealHpValue), HealReason::AUTO);
                // Starts again from zero and drops the excess: with an interval of 1 second, a
                // frame of 2.5 seconds heals once.
                hpTimer = 0.0f;
            }
        }
        if (status.autoHealMpValue > 0) {
            mpTimer += dt;
            if (mpTimer >= status.autoHealMpInterval) {
                Required(self->mActionNoticeListener.Get())
                    .OnHealMp(self->HealMp(status.autoHealMpValue), HealReason::AUTO);
                mpTimer = 0.0f;
            }
        }
        co_await engine::NextFrame();
    }
}

// Creates the state without attaching it; it takes effect only once AddBuff accepts it. The master
// row is looked up once per id and then taken from mAddStateRows. An unknown id throws.
std::shared_ptr<BuffInfo> StatusManager::MakeState(int addStateId, const BuffStatus& payload, int duration) {
    // Master rows never change while a fighter lives, and ailments land on most hits of a fight.
    for (const AddStateMasterData& known : mAddStateRows) {
        if (known.id == addStateId) {
            return std::make_shared<BuffInfo>(payload, known, duration, this);
        }
    }
    AddStateMasterTable* table = &MyDatabase::Require<AddStateMasterTable>();
    std::optional<AddStateMasterData> row = table->SelectFromPrimaryKey(addStateId);
    if (!row) {
        throw engine::GameError("StatusManager: no added state " + std::to_string(addStateId));
    }
    mAddStateRows.push_back(*row);
    return std::make_shared<BuffInfo>(payload, *row, duration, this);
}

bool StatusManager::Judge(int rate) { return MyRandom::Get(JUDGE_RANGE) < rate; }

bool StatusManager::JudgeCounter(int counterRate) { return Judge(counterRate); }

bool StatusManager::JudgeCritical(int criticalRate) { return Judge(criticalRate); }

// Two separate rolls, attack first: atkRate 3000 against resistRate 5000 succeeds in 0.3 × 0.5 =
// 15 percent of cases.
bool StatusManager::JudgeAddState(int atkRate, int resistRate) {
    if (!Judge(atkRate)) {
        return false;
    }
    return MyRandom::Get(JUDGE_RANGE) >= resistRate;
}

// Starts from 2000, lowered when hit is ahead and raised when avoid is. Hit 300 against avoid 100
// gives k = 800 and a rate of 1200; hit 100 against 200 gives k = −800 and 2800. Hit 150 against
// 100 stays at 2000, because the quotient is cut to 1.
int StatusManager::GetAvoidRate(int hit, int avoid) {
    // The ratio is undefined when a side has no value: such a side always loses, and with both
    // sides empty the even chance stands.
    if (hit <= 0 || avoid <= 0) {
        if (hit > 0) return MIN_AVOID_RATE;
        if (avoid > 0) return MAX_AVOID_RATE;
        return BASE_AVOID_RATE;
    }
    // Both quotients are cut toward zero, so whole-number division gives exactly the decimal
    // result: (hit / avoid − 1) cut is hit div avoid − 1, and (avoid / hit − 1) × 800 cut is
    // (avoid − hit) × 800 div hit.
    int64_t k;
    if (hit > avoid) {
        k = (static_cast<int64_t>(hit) / avoid - 1) * 400;
    } else {
        k = -((static_cast<int64_t>(avoid) - hit) * 800 / hit);
    }
    const int64_t e = BASE_AVOID_RATE - k;
    return static_cast<int>(std::clamp<int64_t>(e, MIN_AVOID_RATE, MAX_AVOID_RATE));
}

bool StatusManager::JudgeAvoid(int hit, int avoid) {
    return MyRandom::Get(JUDGE_RANGE) < GetAvoidRate(hit, avoid);
}

// Two draws of −20 to 20 are averaged, so middling values are more common than extremes. A sum of
// 3 gives 2, a sum of 5 also gives 2, and a sum of −3 gives −2.
int StatusManager::GetVariability() {
    const int first = MyRandom::Get(41) - 20;
    const int second = MyRandom::Get(41) - 20;
    // Half the sum, a half going to the even neighbour.
    const int sum = first + second;
    const int half = sum / 2;
    if (sum % 2 == 0 || half % 2 == 0) {
        return half;
    }
    return half + (sum > 0 ? 1 : -1);
}

// Works out one hit; isInvalidAttack is set when nothing is left of it. For str 100 and vit 50 the
// base is 75; with no extra point and a variation of −10 it becomes 67.5, which neutral rates
// leave as 68 after rounding up. An attacker without str deals its fixDamage alone.
int StatusManager::CalcDamage(const Status& myStatus, const Status& actorStatus, bool isCritical,
                              bool& isInvalidAttack) const {
    Decimal base;
    if (actorStatus.str > 0) {
        // str − vit / 2 in tenths, exact.
        const int64_t tenths = (2 * static_cast<int64_t>(actorStatus.str) - myStatus.vit) * 5;
        base = tenths > 0 ? Decimal::FromParts(static_cast<unsigned __int128>(tenths), 1, false) : Decimal(0);
        base += Decimal(MyRandom::Get(2));
        // (v + 100) / 100 in float has an error far below its seventh digit, so at seven
        // significant digits it is the exact hundredths.
        const int v = GetVariability();
        base *= Decimal::FromParts(static_cast<unsigned __int128>(v + 100), 2, false);
        base *= FloatToDecimal(actorStatus.atkDamageRate);
        const float impaired =
            IsUndead() ? myStatus.impairedDamageRate + UNDEAD_DAMAGE_BONUS : myStatus.impairedDamageRate;
        base *= FloatToDecimal(impaired);
    }
    // fixDamage skips vit, the variation and the damage rates, but a critical multiplies it too.
    Decimal total = base + Decimal(actorStatus.fixDamage);
    if (isCritical) {
        total *= FloatToDecimal(actorStatus.criticalDamageRate);
    }
    // A negative total would heal the receiver; it counts as no damage at all.
    isInvalidAttack = total <= Decimal(0);
    if (isInvalidAttack) {
        return 0;
    }
    const Decimal up = Decimal::Ceiling(total);
    if (up > Decimal(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return up.ToInt32();
}

// Rolls each ailment separately, so one hit can cause several. Both statuses are the caller's
// copies, so the recomposition for slow does not affect later rolls.
void StatusManager::JudgeAddStateFromNormalAttack(const Status& myStatus, const Status& actorStatus) {
    for (const Ailment& ailment : AILMENTS) {
        if (!JudgeAddState(actorStatus.*ailment.atkRate, myStatus.*ailment.resist)) {
            continue;
        }
        // Lasts from 3 to 12.
        const int duration = MyRandom::Get(10) + 3;
        BuffStatus payload;
        if (ailment.id == STATE_ID_POISON) {
            payload.AddValue(STATUS_ID_HP_RATE, Decimal::FromParts(2, 2, true));
        } else if (ailment.id == STATE_ID_SLOW) {
            payload.AddValue(STATUS_ID_ATK_SPEED_RATE, Decimal::FromParts(8, 1, false));
        }
        AddBuff(MakeState(ailment.id, payload, duration), AddStateReason::ATTACK);
        if (ailment.id == STATE_ID_SLOW) {
            // The slow rate is passive and reaches atkSpeed only through a new composition.
            SetStatus(false);
        }
    }
}

// Resolves one action on this fighter, who ignores it when already fallen. An attack passes
// through counter, evasion, damage, drain, death, ailments, MP conversion and reflection in that
// order; a heal goes straight to the pools. Either may then carry an added state. Counters, drains
// and reflections call the attacker's RecvAction directly, bypassing Referee and its attack count.
void StatusManager::RecvAction(BattleAction& action) {
    if (mNowHp <= 0) {
        return;
    }
    StatusManager& attacker = *action.GetActor();
    // Copies, so that recompositions during the nested actions do not change the values this hit
    // is judged by.
    const Status a = attacker.GetStatus();
    const Status m = mRealStatus;

    if (action.IsAttack()) {
        ActionNoticeListener& notice = Required(mActionNoticeListener.Get());
        const bool first = action.IsFirstAttack();
        if (!action.IsForcedHit()) {
            if (first && JudgeCounter(m.counterRate)) {
                notice.OnCounter();
                BattleAction counter = GetAtkAction();
                counter.CounterAction();
                attacker.RecvAction(counter);
                // The counter replaces the incoming hit, which does no damage.
                return;
            }
            // A blind attacker misses at a fixed rate; hit and avoid play no part.
            const bool evaded = attacker.IsBlind() ? Judge(BLIND_AVOID_RATE) : JudgeAvoid(a.hit, m.avoid);
            if (evaded) {
                notice.OnAvoid();
                return;
            }
        }
        const bool critical = first && JudgeCritical(a.criticalRate);
        bool invalid = false;
        const int d = CalcDamage(m, a, critical, invalid);
        DamageHp(d);
        notice.OnDamageHp(action.GetAnimationId(), d, critical, action.GetDamageReason());
        // A hit without damage is still reported as 0 but triggers no drain, ailment, conversion,
        // reflection or added state.
        if (invalid) {
            return;
        }
        if (first) {
            // Shares are rounded up, so 0.25 of 50 drains 13. This comes before the death check,
            // so a killing blow drains as well.
            const int dh = a.drainHpRate > 0.0f ? CeilToInt(a.drainHpRate * static_cast<float>(d)) : 0;
            const int dm = a.drainMpRate > 0.0f ? CeilToInt(a.drainMpRate * static_cast<float>(d)) : 0;
            if (dh > 0 || dm > 0) {
                // The action only points at the carrier, which is enough because RecvAction
                // finishes before the carrier leaves scope.
                SkillStatus carrier(m, Decimal(0), 1);
                BattleAction drain(&carrier, action.GetActorId(), Referee::TargetId::Self, HealReason::DRAIN);
                drain.SetHeal(dh, dm);
                drain.SetSecondAttack();
                attacker.RecvAction(drain);
            }
        }
        if (mNowHp <= 0) {
            notice.OnDead(d, critical, action.GetDamageReason());
            return;
        }
        JudgeAddStateFromNormalAttack(m, a);
        const int x = CeilToInt(m.exchangeDamageToMpRate * static_cast<float>(d));
        if (x > 0) {
            notice.OnHealMp(HealMp(x), HealReason::DAMAGE_CONVERSION);
        }
        if (first && m.reflectDamageRate > 0.0f) {
            // The reflected share becomes the carrier's fixDamage, so the attacker's vit does not
            // reduce it.
            SkillStatus carrier(m, Decimal(CeilToInt(m.reflectDamageRate * static_cast<float>(d))), 1);
            BattleAction reflection(&carrier, action.GetActorId(), Referee::TargetId::Self,
                                    DamageReason::REFLECTION);
            reflection.SetAttack(0, false);
            // Not a first attack, so it cannot be countered, turn critical, drain or be reflected
            // again, which keeps two reflecting fighters from looping.
            reflection.SetSecondAttack();
            attacker.RecvAction(reflection);
        }
    } else if (action.IsHeal()) {
        ActionNoticeListener& notice = Required(mActionNoticeListener.Get());
        if (action.GetHealHp() > 0) {
            notice.OnHealHp(HealHp(action.GetHealHp()), action.GetHealReason());
        }
        if (action.GetHealMp() > 0) {
            notice.OnHealMp(HealMp(action.GetHealMp()), action.GetHealReason());
        }
    }

    const BattleAction::AddStateInfo* state = action.GetAddStateInfo();
    if (mNowHp <= 0 || state == nullptr) {
        return;
    }
    const int resist = ResistanceOf(m, state->addStateId);
    // Invocation and resistance are separate rolls: invokeRate 6000 against resistance 2500 takes
    // hold in 0.6 × 0.75 = 45 percent of cases.
    if (MyRandom::Get(JUDGE_RANGE) >= state->invokeRate) {
        return;
    }
    if (MyRandom::Get(JUDGE_RANGE) < resist) {
        return;
    }
    BuffStatus payload;
    payload.AddValue(state->kind, state->value);
    auto info = MakeState(state->addStateId, payload, state->time);
    AddBuff(info, AddStateReason::SKILL);
    // An active state works through its per-second callback and needs no recomposition; a passive
    // one shows up only after it.
    if (!info->IsActive()) {
        SetStatus(false);
    }
}
