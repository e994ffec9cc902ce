#pragma once

#include "data/Status.h"
#include "data/sqlite/TableSchema.h"

#include <string>

// A monster. Its own columns are the fields below; every other column fills the Status field of the
// same name (five of them integer columns read into floats).
class MonsterMasterData : public Status {
public:
    int id = 0;
    int nameId = 0;
    int descriptionId = 0;
    int iconId = 0;
    int animId = 0;
    int kind = 0;
    int type = 0;
    int cls = 0;
    int bossFlg = 0;
    int exp = 0;

    // Fills every field from the column of its name; a missing column or NULL gives 0, false or "".
    void PutData(const DataRow& row);
    void DebugPrint() const;

    static const TableSchema<MonsterMasterData>& Schema();
};
