#pragma once

#include "data/tables/master/PassiveSkillMasterData.h"
#include "data/sqlite/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class PassiveSkillTransactionData {
public:
    static constexpr const char* COL_SKILLID = "skillId";
    static constexpr const char* COL_LEVEL = "level";

    int skillId = 0;
    int level = 0;

    std::optional<PassiveSkillMasterData> masterData;

    // The columns with independent copies of the joined master records.
    PassiveSkillTransactionData Copy() const;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<PassiveSkillTransactionData>& Schema();
};
