#pragma once

#include "model/items/BaseData.h"

#include <string>

// The placeholder of an empty place in a list or layout.
class EmptyData : public BaseData {
public:
    EmptyData() : BaseData(nullptr) {}

    using BaseData::Copy;
    std::unique_ptr<BaseData> Copy(BaseDataAdapter*, int, int, int, int, int) const override {
        return std::make_unique<EmptyData>();
    }
    void ResetItemId(int) override {}
    int GetSlotId() const override;
};
