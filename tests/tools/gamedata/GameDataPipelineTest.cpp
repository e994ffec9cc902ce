/*
 * Tests the way from CSV text to built outputs: parsing, building the database, writing files,
 * computing the version and merging the language table. Apart from the version test, which copies
 * the shipped sources, the inputs are small tables made in the test. Failures are checked by their
 * message, since it has to lead an editor to the right file, line and column.
 */
#include "data/sqlite/DbColumn.h"
#include "tools/gamedata/GameDataBuilder.h"
#include "tools/gamedata/GameDataSource.h"
#include "engine/core/GameError.h"
#include "tests/data/TempDir.h"
#include "tests/data/tables/master/GameDataFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns an empty string when nothing is thrown, so a search for an expected message fails in
// that case. Other exception types pass through and fail the test by themselves.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::GameError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(GameDataCsv, QuotedFieldsKeepCommasQuotesAndEmptyCells) {
    // The input mixes a CRLF and LF line ends. A doubled quote inside a quoted field stands for
    // one quote, and "2,," is a full row of three cells, two of them empty.
    GameDataSourceTable table =
        GameDataSource::ParseCsv("T", "id,define,text\r\n1,\"A,B\",\"彼は\"\"勇者\"\"だ\"\n2,,\n");
    ASSERT_EQ(table.RowCount(), 2u);
    EXPECT_EQ(table.Cell(0, "define"), "A,B");
    EXPECT_EQ(table.Cell(0, "text"), "彼は\"勇者\"だ");
    EXPECT_EQ(table.Cell(1, "define"), "");
    EXPECT_EQ(table.Int(1, "id"), 2);
    EXPECT_FALSE(table.Int(1, "text").has_value());
}

TEST(GameDataCsv, MalformedLinesNameTheFileAndLine) {
    EXPECT_NE(ErrorOf([] {
                  GameDataSource::ParseCsv("QuestMaster", "id,kind\n1,2\n3\n");
              }).find("QuestMaster.csv line 3"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { GameDataSource::ParseCsv("T", "id\n\"open\n"); }).find("unterminated"),
              std::string::npos);
    EXPECT_NE(ErrorOf([] { GameDataSource::ParseCsv("T", "id\n1\"2\n"); }).find("stray quote"),
              std::string::npos);
}

TEST(GameDataBuild, CellsThatDoNotFitTheirColumnStopTheBuild) {
    TempDir dir;
    struct Case {
        const char* table;
        const char* column;
        const char* value;
    };
    // One value is a fraction, one exceeds the 32-bit maximum of 2147483647, one is a word and one
    // is an empty key.
    for (const Case& c : std::vector<Case>{{"MonsterMaster", "hp", "12.5"},
                                           {"MonsterMaster", "hp", "3000000000"},
                                           {"GameTransaction", "exp", "lots"},
                                           {"NpcMaster", "id", ""}}) {
        GameDataSource source = EmptyGameDataSource();
        GameDataSourceTable& t = source.Get(c.table);
        t.AddRow(std::vector<std::string>(t.Header().size(), "1"));
        t.SetCell(0, c.column, c.value);
        std::string error = ErrorOf([&] { GameDataBuilder::BuildDatabase(source, dir / "bad.db"); });
        EXPECT_NE(error.find(std::string(c.table) + ".csv line 2 column " + c.column), std::string::npos)
            << error;
    }
    GameDataSource renamed = EmptyGameDataSource();
    GameDataSourceTable& quest = renamed.Get("QuestMaster");
    std::vector<std::string> header = quest.Header();
    // Index 1 is named as column 2 in the message, which counts from 1.
    header[1] = "name";
    renamed.Put(GameDataSourceTable("QuestMaster", header, {}));
    EXPECT_NE(ErrorOf([&] {
                  GameDataBuilder::BuildDatabase(renamed, dir / "bad.db");
              }).find("QuestMaster.csv: column 2"),
              std::string::npos);
}

TEST(GameDataBuild, LongAndTextColumnsKeepTheirText) {
    TempDir dir;
    GameDataSource source = EmptyGameDataSource();
    GameDataSourceTable& game = source.Get("GameTransaction");
    game.AddRow(std::vector<std::string>(game.Header().size(), ""));
    for (const char* column : {"id", "level", "maxLevel", "levelUpPoint", "fame", "stamina",
                               "reincarnationNum", "totalLoginDate", "elapsedSeconds"}) {
        game.SetCell(0, column, "1");
    }
    // The largest 64-bit value, 2^63 - 1. It would not fit 32 bits, and passing through a double
    // would round it up by one.
    game.SetCell(0, "exp", "9223372036854775807");
    game.SetCell(0, "questTimezoneFlgs", "1");
    auto db = BuildFixtureDatabase(source, dir / "game.db");
    // typeof shows how SQLite stored the value, because reading a stored number as a string would
    // give "1" too.
    DataTable rows = db->ExecuteQuery(
        "SELECT exp, questTimezoneFlgs, typeof(questTimezoneFlgs) AS t FROM GameTransaction;");
    EXPECT_EQ(DbColumn::GetLongValue(rows[0], "exp"), INT64_MAX);
    EXPECT_EQ(DbColumn::GetStringValue(rows[0], "questTimezoneFlgs"), "1");
    EXPECT_EQ(DbColumn::GetStringValue(rows[0], "t"), "text");
}

TEST(GameDataBuild, UnchangedOutputsAreNotRewritten) {
    TempDir dir;
    std::filesystem::path file = dir / "a" / "gamedata_ver.txt";
    EXPECT_TRUE(GameDataBuilder::WriteIfChanged(file, "7\n"));
    auto stamp = std::filesystem::last_write_time(file);
    // The time is moved back an hour, so a rewrite would show even on a file system with coarse
    // time stamps.
    std::filesystem::last_write_time(file, stamp - std::chrono::hours(1));
    EXPECT_FALSE(GameDataBuilder::WriteIfChanged(file, "7\n"));
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp - std::chrono::hours(1));
    EXPECT_TRUE(GameDataBuilder::WriteIfChanged(file, "8\n"));
    EXPECT_EQ(Read(file), "8\n");
}

TEST(GameDataBuild, TheVersionFollowsTheSources) {
    TempDir dir;
    std::filesystem::copy(ShippedSourceFolder(), dir / "src");
    int shipped = GameDataSource::LoadDirectory(dir / "src").Version();
    EXPECT_GT(shipped, 0);
    EXPECT_EQ(GameDataSource::LoadDirectory(dir / "src").Version(), shipped);
    // The temporary stream closes at the end of the statement, so the added row is on disk before
    // the folder is loaded again.
    std::ofstream(dir / "src" / "QuestClearTransaction.csv", std::ios::app) << "2001,0\n";
    EXPECT_NE(GameDataSource::LoadDirectory(dir / "src").Version(), shipped);
}

TEST(GameDataBuild, LanguageTableAppendsTheMasterTexts) {
    GameDataSource source = EmptyGameDataSource();
    source.Put(
        GameDataSource::ParseCsv("TextMaster", "id,define,text\n1,M_A,あ\n2,APP_NAME,\n3,M_B,い\\nう\n"));
    // The base text has no final newline and gets one before the first appended key. The empty
    // APP_NAME row adds nothing, so the base entry stays the only one. The \n in the last text
    // remains a backslash and a letter, which keeps each entry on one line.
    EXPECT_EQ(GameDataBuilder::LanguageTable(source, "APP_NAME\tゲーム"),
              "APP_NAME\tゲーム\nM_A\tあ\nM_B\tい\\nう\n");
}
