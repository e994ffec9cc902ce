#pragma once

#include "data/sqlite/AbstractDbTable.h"
#include "data/sqlite/DataTable.h"
#include "data/tables/player/LockFlgManager.h"
#include "data/tables/player/SellableItem.h"
#include "data/tables/player/TransactionTableUtil.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"

#include <algorithm>
#include <string>
#include <vector>

// What the equipment, member and skill-chip tables share: dense ids from 1, a slot column where
// 999 means "not placed" and 0 is never stored, a lock flag that protects a row from the
// sell-all, and a first-write date. T has the fields id, lockFlg and registerDate; the slot field
// and the master id column differ per table and are passed in.
template <class T>
class OwnedItemTransactionTable : public AbstractDbTable<T> {
public:
    using AbstractDbTable<T>::TableName;

    // The write rule. A record written for the first time receives its date stamp in place, so
    // later writes of the same object keep it.
    void Update(T& data) {
        if (data.id <= DbDefine::DB_INVALID_PRIMARY_ID) {
            return;
        }
        PrepareWrite(data);
        this->WriteRecord(data);
    }

    void Update(const T& data) override {
        T copy = data;
        Update(copy);
    }

    // The sell-all: every row without the item lock that is not placed, in one statement, so a
    // failure deletes either all of them or none. Ids are not closed up here; call ResetAllIds().
    void DeleteAllUnlockItems() {
        this->mDb.ExecuteNonQuery(
            "DELETE FROM " + TableName() + " WHERE (lockFlg & ?) = 0 AND " + mSlotColumn + " = ?;",
            SellParams());
    }

    // Prices of the rows the sell-all would delete, in the database's order.
    std::vector<SellableItem> SelectPricesUnlockItems() {
        const std::string& t = TableName();
        DataTable table = this->mDb.ExecuteQuery(
            "SELECT " + t + ".rank, " + t + ".level, " + t + ".levelLimit, " + t + ".gradeValue, " +
                mMasterTable + ".basePrices FROM " + t + " INNER JOIN " + mMasterTable + " ON " + t + "." +
                mMasterIdColumn + " = " + mMasterTable + ".id WHERE (" + t + ".lockFlg & ?) = 0 AND " + t +
                "." + mSlotColumn + " = ?;",
            SellParams());
        std::vector<SellableItem> items;
        items.reserve(table.RowCount());
        for (const DataRow& row : table.Rows()) {
            SellableItem item;
            item.rank = DbColumn::GetIntValue(row, "rank");
            item.level = DbColumn::GetIntValue(row, "level");
            item.levelLimit = DbColumn::GetIntValue(row, "levelLimit");
            item.gradeValue = DbColumn::GetIntValue(row, "gradeValue");
            item.basePrices = DbColumn::GetStringValue(row, "basePrices");
            items.push_back(std::move(item));
        }
        return items;
    }

    void ResetAllIds() { ResetAllIds(DbDefine::DB_INVALID_PRIMARY_ID); }

    // Closes the gaps so the ids are 1 to N again by moving the highest ids into the holes, and
    // returns the id now carried by the row that had oldId (oldId when it did not move). Each move
    // is one statement, so a failure or a kill between moves leaves every item present once.
    int ResetAllIds(int oldId) {
        std::vector<T> rows = AbstractDbTable<T>::SelectAll();
        std::sort(rows.begin(), rows.end(), [](const T& a, const T& b) { return a.id < b.id; });
        const int count = static_cast<int>(rows.size());
        int result = oldId;
        int front = 0;
        int back = count - 1;
        for (int k = 1; k <= count && front <= back;) {
            if (rows[front].id == k) {
                ++front;
                ++k;
                continue;
            }
            T& moving = rows[back];
            const int movedFrom = moving.id;
            MoveRow(moving, k);
            if (movedFrom == oldId) {
                result = k;
            }
            --back;
            ++k;
        }
        return result;
    }

protected:
    OwnedItemTransactionTable(SqliteDatabase& db, const TableSchema<T>& schema, int T::*slot,
                              std::string slotColumn, std::string masterTable, std::string masterIdColumn)
        : AbstractDbTable<T>(db, schema),
          mSlot(slot),
          mSlotColumn(std::move(slotColumn)),
          mMasterTable(std::move(masterTable)),
          mMasterIdColumn(std::move(masterIdColumn)),
          mMoveSql(TransactionTableUtil::MoveRowSql(schema)) {}

    // The id the next added row gets, less one. It equals the row count while the ids are dense
    // and never names an existing row when they are not.
    int NextIdBase() {
        DataTable table =
            this->mDb.ExecuteQuery("SELECT COUNT(*) AS n, MAX(id) AS maxId FROM " + TableName() + ";");
        if (table.RowCount() == 0) {
            return 0;
        }
        return std::max(DbColumn::GetIntValue(table[0], "n"), DbColumn::GetIntValue(table[0], "maxId"));
    }

    // Members and skill chips have no limit: row i of the list becomes id base + i + 1.
    void AddAll(std::vector<T>& records) {
        const int base = NextIdBase();
        int written = 0;
        for (T& record : records) {
            T candidate = record;
            candidate.id = base + written + 1;
            Update(candidate);
            record = std::move(candidate);
            ++written;
        }
    }

    // The slot check and the first-write stamp; throws before anything is written.
    void PrepareWrite(T& data) const {
        if (data.*mSlot == 0) {
            throw engine::ArgumentError(TableName() + ": slot 0 is never stored (id " +
                                        std::to_string(data.id) + ")");
        }
        if (data.registerDate.empty()) {
            data.registerDate = TransactionTableUtil::NowRegisterDate();
        }
    }

    const std::string& SlotColumn() const { return mSlotColumn; }

private:
    std::vector<DbParam> SellParams() const { return {LockFlgManager::ITEM_LOCK, Define::NO_SLOT}; }

    void MoveRow(T& data, int newId) {
        const int oldId = data.id;
        if (oldId == newId) {
            return;
        }
        T moved = data;
        moved.id = newId;
        PrepareWrite(moved);
        std::vector<DbParam> values = this->GetSchema().Values(moved);
        values.push_back(oldId);
        this->mDb.ExecuteNonQuery(mMoveSql, values);
        data = std::move(moved);
    }

    int T::*mSlot;
    std::string mSlotColumn;
    std::string mMasterTable;
    std::string mMasterIdColumn;
    std::string mMoveSql;
};
