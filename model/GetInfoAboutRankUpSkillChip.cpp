/*
 * Answers a skill chip rank-up query through LevelUpStep::RankUp with SkillChipIds, logging the
 * item id first so that the line precedes the step's own work.
 */
#include "model/GetInfoAboutRankUpSkillChip.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/BaseData.h"
#include "model/LevelUpStep.h"
#include "model/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutRankUpSkillChip::GetInfo(const BaseData& data) const {
    Log::I("GetInfoAboutRankUpSkillChip#GetInfo itemId=" + std::to_string(data.ItemId()));
    return LevelUpStep::RankUp(data, LevelUpStep::SkillChipIds, false);
}
