#pragma once

#include "data/IdAndNumPair.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseData;

// One power-up step: the item as it will be afterwards, what the step spends and its chance.
class NextLevelSpecInfo {
public:
    // mData becomes the copy of data (bound to data's adapter) with the five values replaced.
    NextLevelSpecInfo(const BaseData& data, int rareRank, int level, int levelLimit, int grade,
                      int gradeValue, int successPercent,
                      std::optional<std::vector<IdAndNumPair>> needMaterialList);

    // nullptr for kinds that have no copies.
    const BaseData* GetBaseData() const { return mData.get(); }
    // Absent (not merely empty) for steps paid with something other than materials.
    const std::optional<std::vector<IdAndNumPair>>& GetNeedMaterialList() const { return mNeedMaterialList; }
    // The chance in percent: 9000 hundredths give 90.
    float GetSuccessPercent() const;
    bool IsSuccess() const;

    std::unique_ptr<BaseData> mData;
    std::optional<std::vector<IdAndNumPair>> mNeedMaterialList;
    // Hundredths of a percent; 10000 is certain.
    int mSuccessPercent = 0;
    std::optional<std::string> mNote;
};
