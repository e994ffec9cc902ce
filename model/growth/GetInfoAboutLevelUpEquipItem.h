#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Equipment level-up: a level at a time up to the cap, then a limit break.
class GetInfoAboutLevelUpEquipItem : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
