/*
 * Builds a fighter for a party member from its transaction row and prepares its attacks. The
 * constructor derives str and atkSpeed from the master values and the row's growth, sets the
 * remaining rates to neutral and composes once. GetAtkAction then overwrites parts of the composed
 * status before creating the action, because the receiver reads the attacker's status when the
 * action arrives.
 */
#include "model/combat/MemberStatus.h"

#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/MyRandom.h"
#include "foundation/ResourceManager.h"
#include "model/combat/BattleAction.h"
#include "model/combat/CharaStatus.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/StatusUtil.h"

MemberStatus::MemberStatus(const MemberTransactionData& row) : mData(row) {
    if (!row.masterData) {
        throw engine::GameError("MemberStatus: member " + std::to_string(row.id) + " has no master record");
    }
    const MemberMasterData& master = *row.masterData;
    Status s;
    s.AddValue(Define::DB_STATUS_ID_STR,
               StatusUtil::GetStatusValueForApp(Define::DB_STATUS_ID_STR, master.atk, row.rank, row.level,
                                                row.levelLimit, row.gradeValue, 1));
    s.AddValue(Define::DB_STATUS_ID_ATK_SPEED,
               StatusUtil::GetStatusValueForApp(Define::DB_STATUS_ID_ATK_SPEED, master.atkSpeed, row.rank,
                                                row.level, row.levelLimit, row.gradeValue, 1));
    // Rates that multiply start at 1; a zero atkDamageRate, for instance, would wipe out the str
    // part of CalcDamage.
    s.atkNum = 1;
    s.autoHealHpInterval = 10.0f;
    s.autoHealMpInterval = 10.0f;
    s.getExpRate = 1.0f;
    s.skillEffectRate = 1.0f;
    s.itemEffectRate = 1.0f;
    s.healRate = 1.0f;
    s.atkDamageRate = 1.0f;
    s.impairedDamageRate = 1.0f;
    s.useMpRate = 1.0f;
    s.cooltimeRate = 1.0f;
    mBaseStatus = s;
    if (Define::DEBUG) {
        Log::I(StringFormat("=== Member Status id={0}===", row.memberId));
    }
    SetStatus(false);
    mStr = GetStatus().str;
}

BattleAction MemberStatus::GetAtkAction() {
    // Reads the player's status as last composed; CharaStatusHolder::GetStatus would recompose it,
    // and notify its status listener, on every member attack.
    const Status player = CharaStatusHolder::GetActor().GetStatus();
    // These values live only in the composed status and are lost at the next SetStatus, so they
    // are written anew for each action.
    SetForceAtkStatus(player.hit, player.criticalRate, player.criticalDamageRate, MyRandom::Get(10) + 1);
    BattleAction action(this, Referee::ActorId::Party, Referee::TargetId::Opp, DamageReason::SKILL);
    action.SetAttack(mData.masterData->animId, false);
    return action;
}

std::shared_ptr<const engine::Sprite> MemberStatus::GetCharaImage() {
    return ResourceManager::GetMemberIcon(mData.masterData->id);
}
