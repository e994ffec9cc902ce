#pragma once

#include "model/items/SkillChipDataAdapter.h"

// The owned skill chips of one master id (the grade-up partners), whatever the tab.
class FixedSkillChipDataAdapter : public SkillChipDataAdapter {
public:
    explicit FixedSkillChipDataAdapter(int fixedMasterId) : mFixedMasterId(fixedMasterId) {}
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

private:
    int mFixedMasterId;
};
