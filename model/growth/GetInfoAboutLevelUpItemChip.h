#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Item chips: the creation of an uncreated chip, the level-up of a created one (no limit break).
class GetInfoAboutLevelUpItemChip : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
