#pragma once

#include "model/items/SkillChipDataAdapter.h"

// The creatable skill chips of one kind per tab, each over a fresh unsaved row; AddItem of a
// creation preview makes it an owned chip. Excluded by master id.
class SkillChipMasterDataAdapter : public SkillChipDataAdapter {
public:
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;
};
