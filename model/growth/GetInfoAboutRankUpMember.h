#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Member rank-up, up to the top rank.
class GetInfoAboutRankUpMember : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
