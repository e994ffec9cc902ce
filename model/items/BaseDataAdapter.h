#pragma once

#include "model/items/IDataUpdate.h"

#include <memory>
#include <vector>

class BaseData;
class NextLevelSpecInfo;
class NextLevelSpecInfoGetter;

// Lists one tab of items and writes their changes back. A screen keeps one per tab set and
// gives it the ids to leave out and the power-up rule of the screen.
class BaseDataAdapter : public IDataUpdate {
public:
    BaseDataAdapter() = default;
    BaseDataAdapter(const BaseDataAdapter&) = delete;
    BaseDataAdapter& operator=(const BaseDataAdapter&) = delete;

    // Not copied and not owned: later changes of the caller's list show at the next listing.
    void SetExclusionIdList(const std::vector<int>* exclusionIdList) { mExclusionIdList = exclusionIdList; }
    // Not owned; nullptr removes the rule.
    void SetIGetInfoAboutPowerUp(const NextLevelSpecInfoGetter* info) { mNextLevelSpecInfo = info; }

    bool IsExclusion(int itemId) const;
    std::shared_ptr<NextLevelSpecInfo> GetNextLevelSpecInfo(const BaseData& data) const;

    // New items over the rows of tab `kind` (0-based), each bound to this adapter.
    virtual std::vector<std::unique_ptr<BaseData>> GetItemDataList(int kind) = 0;

protected:
    const std::vector<int>* mExclusionIdList = nullptr;
    const NextLevelSpecInfoGetter* mNextLevelSpecInfo = nullptr;
};
