#pragma once

#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/master/EquipItemSubSpecMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class EquipItemTransactionData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_ITEMID = "itemId";
    static constexpr const char* COL_RANK = "rank";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_LEVEL_LIMIT = "levelLimit";
    static constexpr const char* COL_GRADE = "grade";
    static constexpr const char* COL_GRADEVALUE = "gradeValue";
    static constexpr const char* COL_OPTIONIDS = "optionIds";
    static constexpr const char* COL_OPTIONVALUES = "optionValues";
    static constexpr const char* COL_MATERIALID = "materialId";
    static constexpr const char* COL_NICKNAMEID = "nicknameId";
    static constexpr const char* COL_LOCKFLG = "lockFlg";
    static constexpr const char* COL_PARTSID = "partsId";
    static constexpr const char* COL_REGISTERDATE = "registerDate";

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
