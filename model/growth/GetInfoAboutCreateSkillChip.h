#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Skill-chip creation from the element costs of the master.
class GetInfoAboutCreateSkillChip : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
