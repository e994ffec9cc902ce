#pragma once

class BaseData;

// Every write a screen makes to a listed item goes through the adapter that listed it.
class IDataUpdate {
public:
    virtual ~IDataUpdate() = default;
    virtual void UpdateItemRank(BaseData& item, int rank) = 0;
    virtual void UpdateItemLevel(BaseData& item, int level, int limit) = 0;
    virtual void UpdateItemGrade(BaseData& item, int grade, int gradeValue) = 0;
    virtual void UpdateItemOption(BaseData& item, int index, int optionId, int optionValue) = 0;
    virtual void UpdateItemCustomize(BaseData& item, int index, int customizeId) = 0;
    virtual void UpdateItemLock(BaseData& item, int lockFlg) = 0;
    virtual void UpdateItemSlotId(BaseData& item, int slotId) = 0;
    // False when the table refused the row (an equipment kind already full).
    virtual bool AddItem(BaseData& item) = 0;
    // The id the row that had orgId carries after the deletion.
    virtual int DeleteItem(BaseData& item, int orgId) = 0;
    virtual void ResetTransaction(BaseData& item) = 0;
    virtual void Save(BaseData& item) = 0;
};
