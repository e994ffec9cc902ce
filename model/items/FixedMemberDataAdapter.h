#pragma once

#include "model/items/MemberDataAdapter.h"

// The owned members of one master id (the grade-up partners), whatever the tab.
class FixedMemberDataAdapter : public MemberDataAdapter {
public:
    explicit FixedMemberDataAdapter(int fixedMasterId) : mFixedMasterId(fixedMasterId) {}
    std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) override;

private:
    int mFixedMasterId;
};
