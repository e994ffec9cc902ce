#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Equipment rank-up, up to the top rank.
class GetInfoAboutRankUpEquipItem : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
