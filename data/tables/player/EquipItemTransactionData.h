#pragma once

#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/master/EquipItemSubSpecMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class EquipItemTransactionData {
public:
    int id = 0;
    int itemId = 0;
    int rank = 0;
    int level = 0;
    int levelLimit = 0;
    int grade = 0;
    int gradeValue = 0;
    std::string optionIds;
    std::string optionValues;
    int materialId = 0;
    int nicknameId = 0;
    int lockFlg = 0;
    int partsId = 999;
    std::string registerDate;

    std::optional<EquipItemMasterData> masterData;
    std::optional<EquipItemSubSpecMasterData> subSpecData;

    // Every column but registerDate, which stays empty so that a written copy is stamped anew.
    // The record must carry its master records (listed items always do).
    EquipItemTransactionData Copy() const;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<EquipItemTransactionData>& Schema();
};
