#pragma once

#include "model/items/EquipItemDataAdapter.h"

// The owned equipment of one master id (the grade-up partners), whatever the tab.
class FixedEquipItemDataAdapter : public EquipItemDataAdapter {
public:
    explicit FixedEquipItemDataAdapter(int fixedMasterId) : mFixedMasterId(fixedMasterId) {}
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

private:
    int mFixedMasterId;
};
