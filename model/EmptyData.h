/*
 * Provides an item object that stands for nothing, so code that reads an item can handle an empty
 * place without a null check. The getters defined here return constants, either 0 or an empty
 * string, and the object adds no state of its own.
 */
#pragma once

#include "model/BaseData.h"

#include <string>

// The placeholder of an empty place in a list or layout.
class EmptyData : public BaseData {
public:
    // The base gets a null pointer; the overrides with bodies here never read through it.
    EmptyData() : BaseData(nullptr) {}

    using BaseData::Copy;
    // Ignores its arguments, since one empty item is like another. The using line above keeps the
    // base's other Copy overloads visible, which this override would otherwise hide.
    std::unique_ptr<BaseData> Copy(BaseDataAdapter*, int, int, int, int, int) const override
    {
        return std::make_unique<EmptyData>();
    }
    // Does nothing, so the id stays 0 whatever is passed.
    void ResetItemId(int) override {}
    std::string GetBasePrices() const override { return std::string(); }
    int GetItemId() const override { return 0; }
    int GetMasterId() const override { return 0; }
    int GetItemKind() const override { return 0; }
    int GetItemClass() const override { return 0; }
    int GetRareRank() const override { return 0; }
    int GetLevel() const override { return 0; }
    int GetLevelLimit() const override { return 0; }
    int GetGrade() const override { return 0; }
    int GetGradeValue() const override { return 0; }
    std::string GetItemName() const override { return std::string(); }
    std::string GetDescription() const override { return std::string(); }
    int GetIconId() const override { return 0; }
    std::string GetInfo1() const override { return std::string(); }
    std::string GetInfo2() const override { return std::string(); }
    std::string GetInfo3() const override { return std::string(); }
    std::string GetInfo4() const override { return std::string(); }
    int GetLockFlg() const override { return 0; }
    std::string GetMainSpec() const override { return std::string(); }
    std::string GetSubSpec() const override { return std::string(); }
    std::string GetPowerUpSpec() const override { return std::string(); }
    std::string GetOption1() const override { return std::string(); }
    std::string GetOption2() const override { return std::string(); }
    std::string GetOption3() const override { return std::string(); }
    std::string GetOption4() const override { return std::string(); }
    int GetSlotId() const override;
};
