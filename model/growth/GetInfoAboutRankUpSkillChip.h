#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Skill-chip rank-up, up to the top rank.
class GetInfoAboutRankUpSkillChip : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
