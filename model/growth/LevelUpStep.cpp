/*
 * Turns an item's current values into its next step: the target values, the chance of success and
 * the material list. Each rule takes its counts from the matching info class, has the ids callback
 * choose three material ids around the special item for that kind of step, and lets
 * PowerUpMaterialList::Place pair the two. The small functions at the end are the callbacks that
 * callers pass in for equipment, members and skill chips.
 */
#include "model/growth/LevelUpStep.h"

#include "foundation/Define.h"
#include "model/items/BaseData.h"
#include "model/growth/DefineNeedMaterialIdsForEquipItem.h"
#include "model/growth/DefineNeedMaterialIdsForMember.h"
#include "model/growth/DefineNeedMaterialIdsForSkillChip.h"
#include "model/growth/LevelUpInfo.h"
#include "model/growth/LimitBreakInfo.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/growth/PowerUpMaterialList.h"
#include "model/growth/RareRankInfo.h"

std::shared_ptr<NextLevelSpecInfo> LevelUpStep::LevelUp(const BaseData& data, const IdsOf& ids,
                                                        bool mainFirst) {
    int64_t mainNum = 0;
    int64_t subNum = 0;
    int64_t specialNum = 0;
    if (data.Level() < Define::MAX_LEVEL) {
        // Price and chance come from the level being left, not the one reached: a step from 10 to
        // 11 reads table entry 10 and has a chance of 10000 - 300 = 9700.
        LevelUpInfo::GetNeedMaterialList(data.Level(), data.LevelLimit(), data.ItemClass(), mainNum, subNum,
                                         specialNum);
        return std::make_shared<NextLevelSpecInfo>(
            data, data.RareRank(), data.Level() + 1, data.LevelLimit(), data.Grade(), data.GradeValue(),
            LevelUpInfo::GetSuccessPercent(data.Level()),
            PowerUpMaterialList::Place(ids(data, Define::DB_EX_ITEM_ID_LEVELUP), mainNum, subNum, specialNum,
                                       mainFirst));
    }
    // At the cap the level goes back to 0 and the limit count rises by one. The price uses the
    // breaks already made, so the first break is priced with a count of 0. No upper bound on
    // breaks is checked here.
    LimitBreakInfo::GetNeedMaterialList(data.LevelLimit(), data.ItemClass(), mainNum, subNum, specialNum);
    return std::make_shared<NextLevelSpecInfo>(
        data, data.RareRank(), 0, data.LevelLimit() + 1, data.Grade(), data.GradeValue(),
        LimitBreakInfo::GetSuccessPercent(data.Level()),
        PowerUpMaterialList::Place(ids(data, Define::DB_EX_ITEM_ID_LIMITBREAK), mainNum, subNum, specialNum,
                                   mainFirst));
}

std::shared_ptr<NextLevelSpecInfo> LevelUpStep::RankUp(const BaseData& data, const IdsOf& ids,
                                                       bool mainFirst) {
    // This test comes before the pricing because RareRankInfo throws for a rank outside its table.
    if (data.RareRank() >= Define::MAX_RANK) {
        return nullptr;
    }
    int64_t mainNum = 0;
    int64_t subNum = 0;
    int64_t specialNum = 0;
    RareRankInfo::GetNeedMaterialList(data.RareRank(), data.ItemClass(), mainNum, subNum, specialNum);
    // Only the rank changes; level, limit breaks and grade carry over. An item at rank 0 gets a
    // chance of 9000 and base counts of 5000, 3500 and 5 before the class raise.
    return std::make_shared<NextLevelSpecInfo>(
        data, data.RareRank() + 1, data.Level(), data.LevelLimit(), data.Grade(), data.GradeValue(),
        RareRankInfo::GetSuccessPercent(data.RareRank()),
        PowerUpMaterialList::Place(ids(data, Define::DB_EX_ITEM_ID_RANKUP), mainNum, subNum, specialNum,
                                   mainFirst));
}

std::array<int, 3> LevelUpStep::EquipIds(const BaseData& data, int specialMaterialId) {
    return DefineNeedMaterialIdsForEquipItem::GetIds(data.ItemKind(), specialMaterialId);
}

bool LevelUpStep::EquipMainFirst(const BaseData& data) {
    // The main element runs round the six elements with the kind, so kind 6 spends mostly plant,
    // its second element.
    return data.ItemKind() != 6;
}

// Members choose their materials by class, while equipment and skill chips choose by item kind.
std::array<int, 3> LevelUpStep::MemberIds(const BaseData& data, int specialMaterialId) {
    return DefineNeedMaterialIdsForMember::GetIds(data.ItemClass(), specialMaterialId);
}

std::array<int, 3> LevelUpStep::SkillChipIds(const BaseData& data, int specialMaterialId) {
    return DefineNeedMaterialIdsForSkillChip::GetIds(data.ItemKind(), specialMaterialId);
}
