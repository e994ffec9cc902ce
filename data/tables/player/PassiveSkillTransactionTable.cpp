/*
 * Reads the talent rows together with their master rows and writes single records back. SelectAll
 * replaces the base's plain read, so code that goes through it gets records with masterData filled
 * and does not see a row the join drops. Update stores the key and the level; the joined master
 * record has no column in the schema and is not written.
 */
#include "data/tables/player/PassiveSkillTransactionTable.h"

#include "data/GameTables.h"
#include "data/tables/player/TransactionTableUtil.h"

static const TableRegistration<PassiveSkillTransactionTable> TABLE;

PassiveSkillTransactionTable::PassiveSkillTransactionTable(SqliteDatabase& db)
    : AbstractDbTable(db, PassiveSkillTransactionData::Schema()) {}

std::vector<PassiveSkillTransactionData> PassiveSkillTransactionTable::SelectAll() {
    static const std::string sql =
        "SELECT " + TransactionTableUtil::QualifiedColumns(PassiveSkillTransactionData::Schema()) + ", " +
        TransactionTableUtil::QualifiedColumns(
            "PassiveSkillMaster", {"nameId", "descriptionId", "specKind", "specValue", "maxLevel"}) +
        " FROM PassiveSkillTransaction INNER JOIN PassiveSkillMaster ON PassiveSkillTransaction.skillId = "
        "PassiveSkillMaster.id;";
    DataTable table = mDb.ExecuteQuery(sql);
    std::vector<PassiveSkillTransactionData> records;
    records.reserve(table.RowCount());
    for (const DataRow& row : table.Rows()) {
        PassiveSkillTransactionData record = PutData(row);
        record.masterData = PutMasterData(row);
        records.push_back(std::move(record));
    }
    return records;
}

PassiveSkillMasterData PassiveSkillTransactionTable::PutMasterData(const DataRow& row) const {
    PassiveSkillMasterData master;
    master.PutData(row);
    // The join selects no id for the master, but its condition makes skillId equal to it, so the
    // id is taken from there.
    master.id = DbColumn::GetIntValue(row, PassiveSkillTransactionData::COL_SKILLID);
    return master;
}

void PassiveSkillTransactionTable::Update(const PassiveSkillTransactionData& data) { WriteRecord(data); }

void PassiveSkillTransactionTable::MargeData(int, int, SqliteDatabase& oldDb) {
    MargeRowsFrom<PassiveSkillTransactionTable>(oldDb);
}
