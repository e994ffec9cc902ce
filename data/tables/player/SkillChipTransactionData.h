#pragma once

#include "data/tables/master/SkillChipMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class SkillChipTransactionData {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_CHIPID = "chipId";
    static constexpr const char* COL_RANK = "rank";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_LEVEL_LIMIT = "levelLimit";
    static constexpr const char* COL_GRADE = "grade";
    static constexpr const char* COL_GRADEVALUE = "gradeValue";
    static constexpr const char* COL_CUSTOMIZEID = "customizeId";
    static constexpr const char* COL_LOCKFLG = "lockFlg";
    static constexpr const char* COL_SLOTID = "slotId";
    static constexpr const char* COL_REGISTERDATE = "registerDate";

    int id = 0;
    int chipId = 0;
    int rank = 0;
    int level = 0;
    int levelLimit = 0;
    int grade = 0;
    int gradeValue = 0;
    int customizeId = 0;
    int lockFlg = 0;
    int slotId = 999;
    std::string registerDate;

    std::optional<SkillChipMasterData> masterData;

    // Every column but registerDate, which stays empty so that a written copy is stamped anew.
    // The record must carry its master record (listed items always do).
    SkillChipTransactionData Copy() const;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<SkillChipTransactionData>& Schema();
};
