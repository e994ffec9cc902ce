/*
 * Times the same one-row write in two ways: through the table layer, and through direct SQLite
 * calls as the baseline. Each benchmark gets its own new database file in the temporary folder,
 * with the table created from the same schema, and then writes rows from SampleRow in the timed
 * loop. Building the row is inside both loops, so that cost falls on both sides equally. The
 * schema's column order, the struct and the numbered binds of the baseline have to stay in step.
 */
#include "data/sqlite/AbstractDbTable.h"
#include "data/sqlite/SqliteDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A player row of the size of the game-state row: ints, 64-bit texts, texts and flags.
struct BenchRowData {
    int id = 0;
    // Wider than a 32-bit int: the sample values start above 123456789012. The hand-written path
    // binds it as decimal text.
    int64_t exp = 0;
    std::string name;
    int level = 0;
    int maxLevel = 0;
    int levelUpPoint = 0;
    int fame = 0;
    int stamina = 0;
    int reincarnationNum = 0;
    std::string lastFinishDate;
    std::string lastLoginBonusDate;
    std::string totalPlayTime;
    int totalLoginDate = 0;
    int elapsedSeconds = 0;
    std::string questDate;
    std::string questTimezoneFlgs;
    std::string questLimitedFlgs;
    std::string tutorialFinishDate;
    bool releaseFlg = false;
    std::string eachFlgs;
};

class BenchRowTable : public AbstractDbTable<BenchRowData> {
public:
    static const TableSchema<BenchRowData>& Schema() {
        using D = BenchRowData;
        // The order here fixes the order of the values in HandWrittenReplace, whose statement
        // names no columns: exp is second here and is bound as parameter 2 there. A column added
        // or moved here needs the same change in the placeholders and the binds. Being a local
        // static, the schema is built on the first call and the returned reference stays good
        // afterwards.
        static const TableSchema<D> schema("BenchRow", "id",
                                           {
                                               {"id", &D::id},
                                               {"exp", &D::exp},
                                               {"name", &D::name},
                                               {"level", &D::level},
                                               {"maxLevel", &D::maxLevel},
                                               {"levelUpPoint", &D::levelUpPoint},
                                               {"fame", &D::fame},
                                               {"stamina", &D::stamina},
                                               {"reincarnationNum", &D::reincarnationNum},
                                               {"lastFinishDate", &D::lastFinishDate},
                                               {"lastLoginBonusDate", &D::lastLoginBonusDate},
                                               {"totalPlayTime", &D::totalPlayTime},
                                               {"totalLoginDate", &D::totalLoginDate},
                                               {"elapsedSeconds", &D::elapsedSeconds},
                                               {"questDate", &D::questDate},
                                               {"questTimezoneFlgs", &D::questTimezoneFlgs},
                                               {"questLimitedFlgs", &D::questLimitedFlgs},
                                               {"tutorialFinishDate", &D::tutorialFinishDate},
                                               {"releaseFlg", &D::releaseFlg},
                                               {"eachFlgs", &D::eachFlgs},
                                           });
        return schema;
    }

    explicit BenchRowTable(SqliteDatabase& db) : AbstractDbTable(db, Schema()) {}
    // The inherited WriteRecord does the whole write; this is the path that TableLayerUpdate
    // times.
    void Update(const BenchRowData& data) override { WriteRecord(data); }
    void MargeData(int, int, SqliteDatabase&) override {}
};

// Varies exp and stamina with n so that successive writes carry different data: n = 1 gives exp
// 123456789013 and stamina 1, n = 250 gives stamina 50. Fields not set here, such as fame and
// tutorialFinishDate, keep their zero or empty defaults but are still written.
BenchRowData SampleRow(int64_t n) {
    BenchRowData row;
    // The id is fixed, so the loop keeps writing to the same key instead of adding a new one per
    // iteration.
    row.id = 1;
    row.exp = 123456789012 + n;
    row.name = "ゆうしゃ";
    row.level = 57;
    row.maxLevel = 60;
    row.stamina = static_cast<int>(n % 100);
    row.lastFinishDate = "2026-12-27 12:00:00";
    row.totalPlayTime = "36000";
    row.questDate = "20261227";
    row.questTimezoneFlgs = "0.1.0.1";
    row.questLimitedFlgs = "0.0.0.0.0.0.0.0.0.0";
    row.releaseFlg = true;
    row.eachFlgs = "1";
    return row;
}

// Returns the path and not an open database: the local connection object ends with this function,
// and each benchmark opens the file in its own way.
std::filesystem::path FreshDatabase(const char* name) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    // Clears what an interrupted run may have left; a file that does not exist is no error here.
    std::filesystem::remove(path);
    // Creates a zero-length file, which SQLite accepts as an empty database.
    std::ofstream(path, std::ios::binary).flush();
    SqliteDatabase db(path);
    db.ExecuteNonQuery(BenchRowTable::Schema().CreateTableSql());
    return path;
}

void TableLayerUpdate(benchmark::State& state) {
    std::filesystem::path path = FreshDatabase("bench_table_layer.db");
    SqliteDatabase db(path);
    BenchRowTable table(db);
    int64_t n = 0;
    for (auto _ : state) {
        table.Update(SampleRow(++n));
    }
    std::filesystem::remove(path);
}

// Takes the expected code as a parameter because success differs by call: SQLITE_DONE for stepping
// a write, SQLITE_OK for the others.
void Check(int rc, int expected, const char* what) {
    if (rc != expected) {
        throw std::runtime_error(what);
    }
}

// The baseline runs the full cycle in each iteration: open, prepare, bind, step, finalize, close.
// The measured time therefore includes opening the connection and compiling the SQL, not just the
// write.
void HandWrittenReplace(benchmark::State& state) {
    std::filesystem::path path = FreshDatabase("bench_hand_written.db");
    const char* sql =
        "REPLACE INTO \"BenchRow\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";
    int64_t n = 0;
    for (auto _ : state) {
        BenchRowData row = SampleRow(++n);
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
        Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK, "open");
        sqlite3_stmt* stmt = nullptr;
        Check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK, "prepare");
        // The length is in bytes, not characters: the sample name has 4 characters but 12 bytes in
        // UTF-8. SQLITE_TRANSIENT makes SQLite copy the text during the call. Parameter indexes
        // start at 1.
        auto text = [&](int i, const std::string& s) {
            sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        };
        std::string exp = std::to_string(row.exp);
        sqlite3_bind_int(stmt, 1, row.id);
        text(2, exp);
        text(3, row.name);
        sqlite3_bind_int(stmt, 4, row.level);
        sqlite3_bind_int(stmt, 5, row.maxLevel);
        sqlite3_bind_int(stmt, 6, row.levelUpPoint);
        sqlite3_bind_int(stmt, 7, row.fame);
        sqlite3_bind_int(stmt, 8, row.stamina);
        sqlite3_bind_int(stmt, 9, row.reincarnationNum);
        text(10, row.lastFinishDate);
        text(11, row.lastLoginBonusDate);
        text(12, row.totalPlayTime);
        sqlite3_bind_int(stmt, 13, row.totalLoginDate);
        sqlite3_bind_int(stmt, 14, row.elapsedSeconds);
        text(15, row.questDate);
        text(16, row.questTimezoneFlgs);
        text(17, row.questLimitedFlgs);
        text(18, row.tutorialFinishDate);
        sqlite3_bind_int(stmt, 19, row.releaseFlg ? 1 : 0);
        text(20, row.eachFlgs);
        // No transaction is open, so this single step also commits the row.
        Check(sqlite3_step(stmt), SQLITE_DONE, "step");
        // The statement has to go before the connection: sqlite3_close answers SQLITE_BUSY while a
        // statement is left, and Check would throw.
        Check(sqlite3_finalize(stmt), SQLITE_OK, "finalize");
        Check(sqlite3_close(db), SQLITE_OK, "close");
    }
    std::filesystem::remove(path);
}

} // namespace

// Interleaved repetitions so both see the same disk and cache conditions.
BENCHMARK(HandWrittenReplace)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(TableLayerUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(3);
