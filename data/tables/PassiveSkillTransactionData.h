#pragma once

#include "data/tables/PassiveSkillMasterData.h"
#include "data/TableSchema.h"

#include <optional>
#include <string>

// A player row; the joined master records are filled only by the joined reads.
class PassiveSkillTransactionData {
public:
    int skillId = 0;
    int level = 0;

    std::optional<PassiveSkillMasterData> masterData;

    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<PassiveSkillTransactionData>& Schema();
};
