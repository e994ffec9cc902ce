#pragma once

#include "model/items/NextLevelSpecInfoGetter.h"

// Equipment option change: one option-change item, always successful; the screen draws the option.
class GetInfoAboutOptionChangeEquipItem : public NextLevelSpecInfoGetter {
public:
    std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const override;
};
