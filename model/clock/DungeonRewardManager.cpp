/*
 * Turns a reward given as kind, id, count and quest level into owned rows, or into the line of
 * text that announces it. Equipment, chips and members get one new row per piece, while a
 * stackable item only changes the count in its stock record. Granting and announcing share
 * GetExpandableItemNum, so the number shown is the number added. No state is held here; the tables
 * are fetched through MyDatabase at each call.
 */
#include "model/clock/DungeonRewardManager.h"

#include "data/IdAndNumPair.h"
#include "data/MyDatabase.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/master/MemberMasterData.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/StatusUtil.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Must match the placeholders in OPTION_FORMAT and the three positions RollOptions reads.
constexpr int OPTION_NUM = 3;
constexpr const char* OPTION_FORMAT = "{0}.{1}.{2}";
// A member's options roll as a low class would.
constexpr float MEMBER_OPTION_CLS_COEF = 0.2f;
// A master class of 6 gives 0.2, the coefficient members roll with; class 30 gives 1.0.
constexpr float EQUIP_OPTION_CLS_DIVISOR = 30.0f;

// The row is returned by value because the lookup result ends with this call.
template <class Table>
auto MasterOf(int id) {
    auto row = MyDatabase::Require<Table>().SelectFromPrimaryKey(id);
    if (!row) {
        throw engine::GameError("DungeonRewardManager: no " + Table::Row::Schema().TableName() + " row " +
                                std::to_string(id));
    }
    return *row;
}

// Drawn independently, so the same option may come twice.
void RollOptions(float clsCoef, std::string& optionIds, std::string& optionValues) {
    std::array<IdAndNumPair, OPTION_NUM> options;
    for (IdAndNumPair& option : options) {
        option = StatusUtil::GetOptionIdAndValue(clsCoef);
    }
    // Both strings keep the draw order, so equal positions belong together: rolls of id 4 with 10,
    // id 7 with 5 and id 4 with 2 become "4.7.4" and "10.5.2".
    optionIds = StringFormat(OPTION_FORMAT, options[0].mId, options[1].mId, options[2].mId);
    optionValues = StringFormat(OPTION_FORMAT, options[0].mNum, options[1].mNum, options[2].mNum);
}

void AddEquipItems(int id, int num) {
    // Read once before the loop, so an unknown id throws before a row is added, even when num is
    // 0.
    const EquipItemMasterData master = MasterOf<EquipItemMasterTable>(id);
    EquipItemFixedMaterialMasterTable& fixedMaterials =
        MyDatabase::Require<EquipItemFixedMaterialMasterTable>();
    EquipItemTransactionTable& owned = MyDatabase::Require<EquipItemTransactionTable>();
    for (int i = 0; i < num; ++i) {
        EquipItemTransactionData record;
        record.masterData = master;
        record.itemId = id;
        RollOptions(static_cast<float>(master.cls) / EQUIP_OPTION_CLS_DIVISOR, record.optionIds,
                    record.optionValues);
        std::optional<EquipItemFixedMaterialMasterData> fixed = fixedMaterials.SelectFromPrimaryKey(id);
        // A fixed material for this equipment wins; the general pick is made only without one,
        // anew for each piece.
        record.materialId = fixed ? fixed->materialId : StatusUtil::GetEquipMaterialId();
        record.nicknameId = StatusUtil::GetEquipNicknameId();
        owned.AddNewRecordNonLimit(record);
    }
}

// A chip row gets just its id: no options are rolled and no master row is read here.
void AddSkillChips(int id, int num) {
    SkillChipTransactionTable& owned = MyDatabase::Require<SkillChipTransactionTable>();
    for (int i = 0; i < num; ++i) {
        SkillChipTransactionData record;
        record.chipId = id;
        owned.AddNewRecord(record);
    }
}

void AddMembers(int id, int num) {
    const MemberMasterData master = MasterOf<MemberMasterTable>(id);
    MemberTransactionTable& owned = MyDatabase::Require<MemberTransactionTable>();
    for (int i = 0; i < num; ++i) {
        MemberTransactionData record;
        record.memberId = id;
        record.masterData = master;
        RollOptions(MEMBER_OPTION_CLS_COEF, record.optionIds, record.optionValues);
        owned.AddNewRecord(record);
    }
}

ExpandableItemTransactionTable& Stock() { return MyDatabase::Require<ExpandableItemTransactionTable>(); }

} // namespace

int64_t DungeonRewardManager::GetExpandableItemNum(int num, int questLevel) {
    // The division by 50 is on whole numbers, the rest in single precision.
    const float rate = static_cast<float>(questLevel / 50) * 0.5f + 1.0f;
    // Only full steps of 50 count: level 49 gives a rate of 1.0, level 120 gives 2.0. At level 50
    // the rate is 1.5, so 3 items become 4.5 and are floored to 4, while a single item stays 1.
    return static_cast<int64_t>(std::floor(rate * static_cast<float>(num)));
}

void DungeonRewardManager::GetItem(int kind, int id, int num, int questLevel) {
    switch (kind) {
    case KIND_EQUIP:
        AddEquipItems(id, num);
        return;
    case KIND_SKILL_CHIP:
        AddSkillChips(id, num);
        return;
    case KIND_MEMBER:
        AddMembers(id, num);
        return;
    case KIND_EXPANDABLE_ITEM: {
        std::shared_ptr<ExpandableItemTransactionData> record = Stock().GetRecord(id);
        record->Add(GetExpandableItemNum(num, questLevel));
        Stock().Update(*record);
        return;
    }
    default:
        throw engine::ArgumentError("DungeonRewardManager: unknown reward kind " + std::to_string(kind));
    }
}

std::string DungeonRewardManager::GetText(int kind, int id, int num, int questLevel) {
    int nameId = 0;
    // Stays num except for stackable items, the one kind GetItem scales by questLevel.
    int64_t count = num;
    switch (kind) {
    case KIND_EQUIP:
        nameId = MasterOf<EquipItemMasterTable>(id).nameId;
        break;
    case KIND_SKILL_CHIP:
        nameId = MasterOf<SkillChipMasterTable>(id).nameId;
        break;
    case KIND_MEMBER:
        nameId = MasterOf<MemberMasterTable>(id).nameId;
        break;
    case KIND_EXPANDABLE_ITEM:
        nameId = MasterOf<ExpandableItemMasterTable>(id).nameId;
        count = GetExpandableItemNum(num, questLevel);
        break;
    default:
        return Define::GET_REWARD_ITEM_1;
    }
    const std::string name = BaseData::GetText(nameId);
    // Exactly 1 takes the wording without a number; 0 goes to the counted one.
    if (count == 1) {
        return StringFormat(Define::GET_REWARD_ITEM_2, name);
    }
    return StringFormat(Define::GET_REWARD_ITEM_3, name, count);
}

// num is used as it stands, without the scaling of GetItem: a reward of 5 granted at level 100
// added 10, so taking all of it back needs 10 here.
void DungeonRewardManager::RemoveItem(int kind, int id, int num) {
    if (kind != KIND_EXPANDABLE_ITEM) {
        Log::E("DungeonRewardManager: no take-back for reward kind " + std::to_string(kind) + " id " +
               std::to_string(id));
        return;
    }
    std::shared_ptr<ExpandableItemTransactionData> record = Stock().GetRecord(id);
    record->Draw(num);
    Stock().Update(*record);
}
