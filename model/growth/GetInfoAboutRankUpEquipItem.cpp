/*
 * Hands equipment to the shared rank-up rule, with the main count on the first element except for
 * kind 6; at the top rank the answer is null.
 */
#include "model/growth/GetInfoAboutRankUpEquipItem.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/growth/LevelUpStep.h"
#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutRankUpEquipItem::GetInfo(const BaseData& data) const {
    Log::I("GetInfoAboutRankUpEquipItem#GetInfo itemId=" + std::to_string(data.ItemId()));
    return LevelUpStep::RankUp(data, LevelUpStep::EquipIds, LevelUpStep::EquipMainFirst(data));
}
