/*
 * Builds the player's fighting values from what is worn, slotted and learned. Each Change method
 * turns one table row into an entry with its computed values, and each TakeOff method empties a
 * slot; neither touches the composed result. Reset then sums the level's base values and the
 * entries into mBaseStatus and mBaseBuffStatus, so it must follow a change of slot or level before
 * the change counts. Init does the whole round from the player tables.
 */
#include "model/combat/CharaStatus.h"

#include "data/sqlite/DbDefine.h"
#include "data/MyDatabase.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/master/MaterialMasterTable.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/master/NicknameMasterTable.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "model/combat/BattleAction.h"
#include "model/items/NowEquipItemDataAdapter.h"
#include "model/StatusUtil.h"

namespace {

// The character's normal attacks never silence or panic, whatever the options add.
constexpr int NEVER_INFLICT = -10000000;

// Slots and kinds count from 1, the arrays from 0: equipment kind 6 becomes index 5, while 0 and 7
// throw. The check comes before the cast, so a negative slot cannot wrap to a huge index.
size_t SlotIndex(int slot, int count, const char* what) {
    if (slot < 1 || slot > count) {
        throw engine::GameError(std::string("CharaStatus: ") + what + " " + std::to_string(slot) +
                                " is out of range");
    }
    return static_cast<size_t>(slot - 1);
}

// A material has one pair of option lists per equipment kind, and kind 6 takes the default branch.
// The pointers lead into the given record, which must outlive their use.
std::pair<const std::string*, const std::string*> MaterialLists(const MaterialMasterData& material,
                                                                int kind) {
    switch (kind) {
    case 1:
        return {&material.optionIdsA, &material.optionValuesA};
    case 2:
        return {&material.optionIdsB, &material.optionValuesB};
    case 3:
        return {&material.optionIdsC, &material.optionValuesC};
    case 4:
        return {&material.optionIdsD, &material.optionValuesD};
    case 5:
        return {&material.optionIdsE, &material.optionValuesE};
    default:
        return {&material.optionIdsF, &material.optionValuesF};
    }
}

} // namespace

void CharaStatus::Init() {
    // Emptied first, because the loops below fill only slots that have a row; without this, a
    // piece taken off since the last Init would remain.
    mStructEquipItems = {};
    mStructSkillChip = {};
    mStructMember = {};
    mStructPassiveSkill.clear();

    mCharaLevel = MyDatabase::Require<GameTransactionTable>().GetData().level;
    for (const EquipItemTransactionData& row :
         MyDatabase::Require<EquipItemTransactionTable>().SelectNowEquip()) {
        if (Define::DEBUG) {
            Log::I(StringFormat("EquipItemTransactionData id={0}, itemId={1}", row.id, row.itemId));
        }
        // This test is made only here; ChangeEquipItem itself accepts a row that is not wearable.
        if (NowEquipItemDataAdapter::IsWearable(row)) {
            ChangeEquipItem(row);
        }
    }
    for (const SkillChipTransactionData& row :
         MyDatabase::Require<SkillChipTransactionTable>().SelectEquipItems()) {
        ChangeSkillChip(row);
    }
    for (const MemberTransactionData& row :
         MyDatabase::Require<MemberTransactionTable>().SelectEquipItems()) {
        ChangePartyMember(row);
    }
    for (const PassiveSkillTransactionData& row :
         MyDatabase::Require<PassiveSkillTransactionTable>().SelectAll()) {
        ChangeTalent(row);
    }
    Reset();
}

// Builds two lists that are read side by side, so whatever is appended to one needs its partner in
// the other. With fixed option 5 worth 10, own options "121.122" worth "3.4", no material and no
// nickname, the result is "5.121.122..0" and "10.3.4..0".
std::pair<std::string, std::string> CharaStatus::GetEquipOptionLists(
    const EquipItemTransactionData& itemData) {
    if (!itemData.masterData) {
        throw engine::GameError("CharaStatus: equipment " + std::to_string(itemData.id) +
                                " has no master record");
    }
    const EquipItemMasterData& master = *itemData.masterData;
    const std::string period = Define::PERIOD;
    std::string ids = std::to_string(master.fixedOptionId) + period + itemData.optionIds + period;
    std::string values = std::to_string(master.fixedOptionValue) + period + itemData.optionValues + period;

    std::optional<MaterialMasterData> material =
        MyDatabase::Require<MaterialMasterTable>().SelectFromPrimaryKey(itemData.materialId);
    if (material) {
        const auto [materialIds, materialValues] = MaterialLists(*material, master.kind);
        ids += *materialIds;
        values += *materialValues;
    }
    // Added even when there is no material: both lists then have an empty part at the same
    // position and stay aligned.
    ids += period;
    values += period;

    if (itemData.nicknameId > 0) {
        // One nickname id stands for several parts, each looked up separately. A part without a
        // record adds only its period to both lists.
        for (const int part : StatusUtil::SplitNicknameId(itemData.nicknameId)) {
            std::optional<NicknameMasterData> nickname =
                MyDatabase::Require<NicknameMasterTable>().SelectFromPrimaryKey(part);
            if (nickname) {
                ids += nickname->optionIds;
                values += nickname->optionValues;
            }
            ids += period;
            values += period;
        }
    }
    ids += "0";
    values += "0";
    return {ids, values};
}

// The entry is completed before it is moved into its slot, so a throw on the way leaves the piece
// worn before in place. Main and sub spec go to the entry's status, which Reset adds to the base;
// the options go to its payload, which Reset adds to the modifiers.
void CharaStatus::ChangeEquipItem(const EquipItemTransactionData& itemData) {
    if (!itemData.masterData) {
        throw engine::GameError("CharaStatus: equipment " + std::to_string(itemData.id) +
                                " has no master record");
    }
    const EquipItemMasterData& master = *itemData.masterData;
    const size_t index = SlotIndex(master.kind, EQUIP_KIND_NUM, "equipment kind");

    StructEquipItem entry;
    entry.equipItemData = itemData;
    entry.status.AddValue(master.specKind, StatusUtil::GetStatusValueForApp(
                                               master.specKind, master.specValue, itemData.rank,
                                               itemData.level, itemData.levelLimit, itemData.gradeValue, 1));
    // The sub spec is optional in two ways: the record may be absent, or present with the invalid
    // id as its kind.
    if (itemData.subSpecData && itemData.subSpecData->specKind != DbDefine::DB_INVALID_PRIMARY_ID) {
        const EquipItemSubSpecMasterData& sub = *itemData.subSpecData;
        entry.status.AddValue(sub.specKind, StatusUtil::GetStatusValueForApp(
                                                sub.specKind, sub.specValue, itemData.rank, itemData.level,
                                                itemData.levelLimit, itemData.gradeValue, 1));
    }
    const auto [ids, values] = GetEquipOptionLists(itemData);
    StatusUtil::GetBuffStatusFromIdAndValues(ids, values, entry.buffStatus);
    mStructEquipItems[index] = std::move(entry);
}

// A chip has just one fixed option, passed as lists of one element. The slot comes from the
// player's row, not from the master record, and a chip already there is replaced.
void CharaStatus::ChangeSkillChip(const SkillChipTransactionData& skillChipData) {
    if (!skillChipData.masterData) {
        throw engine::GameError("CharaStatus: skill chip " + std::to_string(skillChipData.id) +
                                " has no master record");
    }
    const size_t index = SlotIndex(skillChipData.slotId, SKILL_CHIP_SLOT_NUM, "chip slot");
    StructSkillChip entry;
    entry.skillChipData = skillChipData;
    StatusUtil::GetBuffStatusFromIdAndValues(std::to_string(skillChipData.masterData->fixedOptionId),
                                             std::to_string(skillChipData.masterData->fixedOptionValue),
                                             entry.buffStatus);
    mStructSkillChip[index] = std::move(entry);
}

// The options come straight from the player's row, so unlike the other Change methods this one
// needs no master record.
void CharaStatus::ChangePartyMember(const MemberTransactionData& memberData) {
    const size_t index = SlotIndex(memberData.slotId, MEMBER_SLOT_NUM, "party slot");
    StructMember entry;
    entry.memberData = memberData;
    StatusUtil::GetBuffStatusFromIdAndValues(memberData.optionIds, memberData.optionValues, entry.buffStatus);
    mStructMember[index] = std::move(entry);
}

void CharaStatus::ChangeTalent(const PassiveSkillTransactionData& passiveSkillData) {
    if (!passiveSkillData.masterData) {
        throw engine::GameError("CharaStatus: talent " + std::to_string(passiveSkillData.skillId) +
                                " has no master record");
    }
    const PassiveSkillMasterData& master = *passiveSkillData.masterData;
    StructPassiveSkill entry;
    entry.passiveSkillData = passiveSkillData;
    // The value grows with the level: a specValue of 5 at level 3 is passed on as 15. At level 0
    // the entry is stored with an empty payload, which is also how a learned talent loses its
    // effect, as talents have no TakeOff method.
    if (passiveSkillData.level > 0) {
        entry.buffStatus.AddValue(
            master.specKind, StatusUtil::GetStatusValueForApp(
                                 master.specKind, passiveSkillData.level * master.specValue, 0, 0, 0, 0, 1));
    }
    // A known talent is replaced where it stands. Float sums can depend on their order, so moving
    // it to the end could slightly change the total.
    for (auto& [id, existing] : mStructPassiveSkill) {
        if (id == master.id) {
            existing = std::move(entry);
            return;
        }
    }
    mStructPassiveSkill.emplace_back(master.id, std::move(entry));
}

// Taking off from an empty slot changes nothing, but a kind out of range still throws.
void CharaStatus::TakeOffEquipItem(int kind) {
    mStructEquipItems[SlotIndex(kind, EQUIP_KIND_NUM, "equipment kind")].reset();
}

void CharaStatus::TakeOffSkillChip(int slotId) {
    mStructSkillChip[SlotIndex(slotId, SKILL_CHIP_SLOT_NUM, "chip slot")].reset();
}

void CharaStatus::TakeOffPartyMember(int slotId) {
    mStructMember[SlotIndex(slotId, MEMBER_SLOT_NUM, "party slot")].reset();
}

void CharaStatus::Reset() {
    // Both sums are built in local copies and stored at the end, so a throw while adding leaves
    // the previous result whole.
    Status base = GetBaseStatus(mCharaLevel);
    BuffStatus buff;
    for (const auto& entry : mStructEquipItems) {
        if (entry) {
            // Only equipment raises the base status itself; chips, party members and talents add
            // to the payload alone.
            base.Add(entry->status);
            buff.Add(entry->buffStatus);
        }
    }
    for (const auto& entry : mStructSkillChip) {
        if (entry) buff.Add(entry->buffStatus);
    }
    for (const auto& entry : mStructMember) {
        if (entry) buff.Add(entry->buffStatus);
    }
    for (const auto& [id, entry] : mStructPassiveSkill) {
        buff.Add(entry.buffStatus);
    }
    // GetBaseStatus sets no attack speed, so what counts is the Status default plus the worn
    // equipment. A total of zero or below is replaced by 1, which keeps the composed speed
    // positive.
    if (base.atkSpeed <= 0.0f) {
        base.atkSpeed = 1.0f;
    }
    mBaseStatus = base;
    mBaseBuffStatus = buff;
}

// Six values grow with the level and the rest are fixed: level 10 gives 300 hp, 100 mp and 50 each
// of str, vit, hit and avoid. The rates set to 1 are neutral multipliers.
Status CharaStatus::GetBaseStatus(int charaLevel) {
    Status s;
    s.hp = 30 * charaLevel;
    s.mp = 10 * charaLevel;
    s.str = 5 * charaLevel;
    s.vit = 5 * charaLevel;
    s.hit = 5 * charaLevel;
    s.avoid = 5 * charaLevel;
    s.atkNum = 1;
    s.criticalRate = 300;
    s.criticalDamageRate = 2.0f;
    s.autoHealHpInterval = 10.0f;
    s.autoHealMpInterval = 10.0f;
    s.atkDamageRate = 1.0f;
    s.impairedDamageRate = 1.0f;
    s.useMpRate = 1.0f;
    s.cooltimeRate = 1.0f;
    s.getExpRate = 1.0f;
    s.skillEffectRate = 1.0f;
    s.itemEffectRate = 1.0f;
    s.healRate = 1.0f;
    // Worn pieces are added on top of this start value, so it is far enough below zero to outweigh
    // them.
    s.silentAtkRate = NEVER_INFLICT;
    s.panicAtkRate = NEVER_INFLICT;
    return s;
}

BattleAction CharaStatus::GetAtkAction() {
    // Index 0 is equipment kind 1, the piece that supplies the attack animation. With that slot
    // empty the animation id is 0 and the attack still takes place.
    const auto& weapon = mStructEquipItems[0];
    const int animation =
        weapon && weapon->equipItemData.masterData ? weapon->equipItemData.masterData->animId : 0;
    BattleAction action(this, Referee::ActorId::Party, Referee::TargetId::Opp, DamageReason::ATTACK);
    // The false leaves the hit open instead of forcing it.
    action.SetAttack(animation, false);
    return action;
}

std::shared_ptr<const engine::Sprite> CharaStatus::GetCharaImage() {
    return ResourceManager::GetCharacterBattleIcon();
}

// Returns the slot itself, not a copy: an empty optional means nothing is worn, and a later change
// or Init shows through the reference.
const std::optional<CharaStatus::StructEquipItem>& CharaStatus::GetStructEquipItem(int kind) const {
    return mStructEquipItems[SlotIndex(kind, EQUIP_KIND_NUM, "equipment kind")];
}
