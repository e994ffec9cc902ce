#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Member level-up: a level at a time up to the cap, then a limit break.
class GetInfoAboutLevelUpMember : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
