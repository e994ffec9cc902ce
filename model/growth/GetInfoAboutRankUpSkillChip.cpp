/*
 * Hands a skill chip to the shared rank-up rule, with the sub count on the first element; at the
 * top rank the answer is null.
 */
#include "model/growth/GetInfoAboutRankUpSkillChip.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/growth/LevelUpStep.h"
#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutRankUpSkillChip::GetInfo(const BaseData& data) const {
    Log::I("GetInfoAboutRankUpSkillChip#GetInfo itemId=" + std::to_string(data.ItemId()));
    return LevelUpStep::RankUp(data, LevelUpStep::SkillChipIds, false);
}
