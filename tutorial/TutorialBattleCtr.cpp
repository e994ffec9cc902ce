/*
 * Scripts the ordinary battle into a lesson by overriding its hooks and choosing talks, enemies
 * and locks by floor number. BattleStart holds the fight back until the floor's opening talk ends.
 * When the enemy falls, the battle state plays a closing talk and then either moves to the next
 * floor or, on the boss floor, saves the step, books the reward and returns to the menu. On the
 * item floor the first loss of HP opens the item lesson, which ends in a scripted finishing hit.
 */
#include "tutorial/TutorialBattleCtr.h"

#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Log.h"
#include "menu/base/FooterPanel.h"
#include "menu/base/HeaderPanel.h"
#include "model/combat/Referee.h"
#include "model/combat/SkillStatus.h"
#include "tutorial/TutorialEnemyStatus.h"
#include "tutorial/TutorialReward.h"
#include "ui/ToastManager.h"
#include "ui/TutorialBlockDialogBuilder.h"

ENGINE_REGISTER_COMPONENT(TutorialBattleCtr);

namespace {
constexpr float TALK_DELAY = 1.0f;
constexpr float LONG_TALK_DELAY = 2.0f;
} // namespace

// ---- what the lessons point at ----

engine::GameObject* TutorialBattleCtr::SkillButton() const {
    // Null when the battle has no skill buttons; callers test for it and then show no hint.
    return GetSkillButtons().empty() ? nullptr : &GetSkillButtons().front()->GetGameObject();
}

engine::GameObject* TutorialBattleCtr::ItemButton() const {
    return GetItemButtons().empty() ? nullptr : &GetItemButtons().front()->GetGameObject();
}

engine::GameObject* TutorialBattleCtr::FireMaterial() const {
    return GetFooterPanel().GetGameObject().Find("MaterialFire");
}

engine::GameObject* TutorialBattleCtr::MpGauge() const {
    return GetHeaderPanel().GetGameObject().Find("MpGauge");
}

engine::GameObject* TutorialBattleCtr::Stamina() const {
    return GetHeaderPanel().GetGameObject().Find("Stamina");
}

// A null result means the floor has no opening talk, and BattleStart then begins the fight at
// once.
const char* TutorialBattleCtr::StartTalk(int floor) {
    switch (floor) {
    case 1:
        return "1-2";
    case 2:
        return "1-3";
    case SKILL_FLOOR:
        return "1-5";
    case BOSS_FLOOR:
        return "1-10";
    default:
        return nullptr;
    }
}

void TutorialBattleCtr::Talk(const char* name, float delay, TutorialGuide::Action finish,
                             std::vector<TutorialGuide::Action> interrupts) {
    TutorialGuide::Talk(GetViewParent(), name, delay, std::move(finish), std::move(interrupts));
}

// ---- the battle's course ----

void TutorialBattleCtr::OnStart() {
    BattleCtr::OnStart();
    // Everything starts locked and is released by the lessons: skills when the skill floor starts,
    // items after the first damage on the item floor, auto heal when the boss floor's talk ends.
    SetAllSkillDisable(true);
    SetAllItemDisable(true);
    StopAutoHeal();
}

std::unique_ptr<BattleCtr::AbstractBattleState> TutorialBattleCtr::GetBattleState() {
    return std::make_unique<TutorialBattleState>();
}

std::unique_ptr<EnemyStatus> TutorialBattleCtr::GetEnemyStatus(const MonsterMasterData& data, int& level,
                                                               bool isBoss, bool) {
    // Overwrites the caller's level, so whatever level was drawn, the enemy is reported as level
    // 1, matching the statuses built below.
    level = 1;
    if (isBoss) return std::make_unique<TutorialEnemyStatus>(data, 1, true, TutorialEnemyStatus::NORMAL);
    // The drawn candidate only proves the stage's filter; every floor fights the practice dummy.
    std::optional<MonsterMasterData> dummy =
        MyDatabase::Require<MonsterMasterTable>().SelectFromPrimaryKey(DUMMY_ID);
    if (!dummy) throw NoEnemyCandidateError("TutorialBattleCtr: the practice dummy is not a monster");
    // The dummy has to hit back on the item floor, because the item lesson waits for the party's
    // HP to change.
    const int behaviour =
        GetNowFloor() == ITEM_FLOOR ? TutorialEnemyStatus::HITS_BACK : TutorialEnemyStatus::NEVER_ATTACKS;
    return std::make_unique<TutorialEnemyStatus>(*dummy, 1, false, behaviour);
}

void TutorialBattleCtr::BattleStart() {
    const int floor = GetNowFloor();
    if (floor == SKILL_FLOOR) SetAllSkillDisable(false);
    const char* talk = StartTalk(floor);
    if (talk == nullptr) {
        BattleCtr::BattleStart();
        return;
    }
    // Interrupts run during the talk, the finish after it: on the skill floor the hint appears
    // while the talk is still going, and the fight begins only afterwards.
    std::vector<TutorialGuide::Action> interrupts;
    if (floor == SKILL_FLOOR) {
        interrupts.push_back([this] {
            if (engine::GameObject* button = SkillButton()) ShowOnePoint(*button);
        });
    }
    Talk(
        talk, TALK_DELAY,
        [this, floor] {
            // Auto heal was stopped in OnStart and is started again just before the boss fight
            // begins.
            if (floor == BOSS_FLOOR) StartAutoHealLoop();
            BattleCtr::BattleStart();
            // Nothing acts on the skill floor until the player's skill.
            if (floor == SKILL_FLOOR) TickStop();
        },
        std::move(interrupts));
}

void TutorialBattleCtr::OnEnemyGameover() {
    BattleCtr::OnEnemyGameover();
    // The hint placed on the skill button during the opening talk is gone at the latest when the
    // dummy falls.
    if (GetNowFloor() == SKILL_FLOOR) DismissOnePoint();
}

void TutorialBattleCtr::SetHpValue(int value) {
    BattleCtr::SetHpValue(value);
    // The first value only sets the baseline. With reports of 100, 100 and 90, only the third
    // counts as a change.
    const bool changed = mLastHp.has_value() && *mLastHp != value;
    mLastHp = value;
    // The once-only flag is set after all these tests, so HP changes on other floors do not use up
    // the lesson, and a party that has just fallen does not start it.
    if (!changed || mIsAlreadyDamage || GetNowFloor() != ITEM_FLOOR || IsPartyGameOver()) return;
    mIsAlreadyDamage = true;
    TickStop();
    Talk("1-7", TALK_DELAY, [this] {
        // Items stay locked until the talk has ended, so the lesson cannot be skipped by an early
        // click.
        SetAllItemDisable(false);
        if (engine::GameObject* button = ItemButton()) ShowOnePoint(*button);
    });
}

void TutorialBattleCtr::OnClickItemButton(const ChipAction& action) {
    BattleCtr::OnClickItemButton(action);
    if (GetNowFloor() == ITEM_FLOOR) DismissOnePoint();
    // The finishing hit is chained behind the talk and a further delay. Meanwhile the two
    // interrupts show the hint on the fire material and then remove it.
    Talk("1-8", TALK_DELAY, [this] { PostDeley([this] { FinishingHit(); }, FINISHING_DELAY); },
         {[this] {
              if (engine::GameObject* fire = FireMaterial()) ShowOnePoint(*fire);
          },
          [this] { DismissOnePoint(); }});
}

// Builds an attack by hand instead of reading one from a chip. Its power doubles as the mark by
// which GetSkillStatus recognises it, so both must use the same constant.
void TutorialBattleCtr::FinishingHit() {
    ChipAction hit;
    hit.kind = 1; // an attack
    hit.animationId = FINISHING_ANIMATION;
    hit.specKind = Define::DB_STATUS_ID_HP;
    hit.specValue = Decimal(FINISHING_POWER);
    hit.atkNum = 1;
    PostSkillAction(hit, true);
}

std::unique_ptr<SkillStatus> TutorialBattleCtr::GetSkillStatus(const Status& status, const Decimal& specValue,
                                                               int atkNum) {
    // Only the floor and the exact power identify the finishing hit; other actions get the
    // ordinary status. Giving another item-floor action the same power would turn it into a sure
    // critical as well.
    if (GetNowFloor() != ITEM_FLOOR || specValue != Decimal(FINISHING_POWER))
        return BattleCtr::GetSkillStatus(status, specValue, atkNum);
    // A sure critical without extra damage: the lesson's hit fells the dummy and nothing more.
    Status sure = status;
    // The changes go to a local copy, so the attacker's own critical values stay as they were.
    sure.criticalRate = 10000;
    sure.criticalDamageRate = 1.0f;
    return BattleCtr::GetSkillStatus(sure, specValue, atkNum);
}

void TutorialBattleCtr::OnClickStageButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    TutorialBlockDialogBuilder::Show(GetViewParent());
}

// ---- the mode ----

DropItemInfoMasterData TutorialBattleCtr::TutorialBattleState::GetDropItemInfoMasterData() const {
    // Filled in by code, with no table row behind it. Equipment and power-up rates are zero, and
    // of the six dot-separated material rates only the first is not.
    DropItemInfoMasterData drop;
    drop.equipItemDropRate = 0;
    drop.equipItemDropClasses = "1";
    drop.elementMaterialDropRates = "1.0.0.0.0.0";
    drop.powerUpItemDropRate = 0;
    return drop;
}

DungeonSubMasterData TutorialBattleCtr::TutorialBattleState::GetDungeonSubMasterData() const {
    DungeonSubMasterData sub;
    // The background has no table row to make it reachable, which is why GameDataSprites adds
    // "Background/10" by hand; changing this id means changing that path too.
    sub.backviewId = 10;
    sub.kindIds = "2.3.8";
    sub.typeIds = "1";
    sub.minClass = 1;
    sub.maxClass = 1;
    return sub;
}

void TutorialBattleCtr::TutorialBattleState::OnPartyGameover(BattleCtr&) {
    // No game-over text of its own: the controller's one-button notice takes the player back to
    // the menu, and step 1 stays pending.
}

void TutorialBattleCtr::TutorialBattleState::OnEnemyGameover(BattleCtr& c) {
    // The cast relies on this state being created by TutorialBattleCtr::GetBattleState for its own
    // controller.
    auto& ctr = static_cast<TutorialBattleCtr&>(c);
    // Shared end of every floor's talk. It removes the hint first, because the talks of floor 2
    // and the skill floor show one without an interrupt that takes it away.
    const auto next = [this, &ctr] {
        mOnePointController.Dismiss();
        EnemyGameoverAction(ctr);
    };
    engine::GameObject& parent = ctr.GetViewParent();
    switch (ctr.GetNowFloor()) {
    case 2:
        TutorialGuide::Talk(parent, "1-4", TALK_DELAY, next, {[this, &ctr, &parent] {
                                if (engine::GameObject* fire = ctr.FireMaterial())
                                    mOnePointController.PointAt(parent, *fire);
                            }});
        break;
    case SKILL_FLOOR:
        TutorialGuide::Talk(parent, "1-6", TALK_DELAY, next, {[this, &ctr, &parent] {
                                if (engine::GameObject* mp = ctr.MpGauge())
                                    mOnePointController.PointAt(parent, *mp);
                            }});
        break;
    case ITEM_FLOOR:
        TutorialGuide::Talk(parent, "1-9", LONG_TALK_DELAY, next);
        break;
    case BOSS_FLOOR:
        TutorialGuide::Talk(parent, "1-11", TALK_DELAY, next,
                            {[this, &ctr, &parent] {
                                 if (engine::GameObject* stamina = ctr.Stamina())
                                     mOnePointController.PointAt(parent, *stamina);
                             },
                             [this] { mOnePointController.Dismiss(); }});
        break;
    default:
        // A floor without a closing talk goes straight on, so the battle cannot stall here.
        next();
        break;
    }
}

void TutorialBattleCtr::TutorialBattleState::EnemyGameoverAction(TutorialBattleCtr& c) {
    if (c.IsBossFloor()) {
        // The step's flags are saved before its reward is booked, as every step's completion does:
        // a stop in between costs this reward, but never brings the battle back for a second one.
        UserData::SetTutorial1(false);
        UserData::SetTutorialNeedReward(false);
        UserData::Save();
        TutorialReward::GetTutorial1(c);
        if (engine::GameObject* mono = c.GetMono()) ToastManager::ShowGetReward(c, *mono);
        c.PostDeley([&c] { c.BackMenu(); }, BACK_MENU_DELAY);
        return;
    }
    // The floor number advances at once, while the restart waits for the start delay plus the time
    // the fallen enemy takes to disappear.
    c.IncrementFloorNum(false);
    c.PostDeley(
        [&c] {
            // Asked again after the wait, since the party's state may have changed meanwhile; a
            // fallen party gets a game over instead of a new floor.
            if (c.GetPartyActorController().IsAlive()) {
                c.BattleRestart(false);
            } else {
                Referee::Instance().ForceGameover();
            }
        },
        c.GetStartDelay() + EnemyActorController::DEAD_DURATION);
}
