#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Talents: one level per level-up point, without materials, up to the talent's maximum.
class GetInfoAboutLevelUpTalent : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
