/*
 * Checks the shipped table of names and the loader that reads it. ReadShippedRows parses the file
 * by itself; its rows are tested for count, characters, length and order, and then serve as the
 * expected result for the loader. For the loader's limits, Table builds small variations that are
 * written as assets of a TestEngine: damaged ones must end in CharaNameTableError, while other
 * line ends must still load.
 */
#include "app/onboarding/CharaNameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "tests/support/TestEngine.h"

namespace {

struct Row {
    std::string name;
    std::string latin;
};

// Both columns of the shipped file, read on their own so that the checks do not trust the loader.
std::vector<Row> ReadShippedRows() {
    // Binary mode keeps line ends as they are, so a carriage return would stay in the spelling and
    // fail the letters-only check.
    std::ifstream in(
        std::string(GAME_SOURCE_DIR) + "/assets/" + std::string(CharaNameTable::ASSET_PATH) + ".txt",
        std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<Row> rows;
    std::string line;
    while (std::getline(ss, line)) {
        size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        // The expectation above only reports. Without this skip npos + 1 would wrap to 0, and the
        // whole line would land in both columns.
        if (tab == std::string::npos) continue;
        EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << "third column in " << line;
        rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return rows;
}

// The range covers small and voiced letters and ends with the long vowel mark U+30FC. The middle
// dot U+30FB lies inside it and is left out.
bool IsKatakana(char32_t c) { return c >= U'\u30A1' && c <= U'\u30FC' && c != U'\u30FB'; }

std::string Lower(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(CharaNameTable, ShippedTableHoldsDistinctKatakanaNamesOfOneToEightCharacters) {
    std::vector<Row> rows = ReadShippedRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(CharaNameTable::SIZE));
    std::set<std::string> names;
    for (const Row& row : rows) {
        // insert reports false for a name that is already in the set.
        EXPECT_TRUE(names.insert(row.name).second) << "repeated " << row.name;
        ASSERT_TRUE(engine::Utf8::IsValid(row.name)) << row.latin;
        // Decoded so that the limits count characters: アビー has 3, though it takes 9 bytes. The
        // validity check comes first, since only valid text is decoded.
        std::u32string chars = engine::Utf8::Decode(row.name);
        EXPECT_GE(chars.size(), 1u) << row.latin;
        EXPECT_LE(chars.size(), 8u) << row.name;
        EXPECT_TRUE(std::all_of(chars.begin(), chars.end(), IsKatakana)) << row.name;
    }
}

TEST(CharaNameTable, RowsFollowTheAlphabeticalOrderOfTheirLatinSpellings) {
    std::vector<Row> rows = ReadShippedRows();
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        EXPECT_FALSE(row.latin.empty()) << row.name;
        EXPECT_TRUE(std::all_of(row.latin.begin(), row.latin.end(), [](unsigned char c) {
            return std::isalpha(c);
        })) << row.latin;
    }
    // Strictly less, so two equal spellings next to each other fail as well, even if they differ
    // in case.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LT(Lower(rows[i - 1].latin), Lower(rows[i].latin)) << "row " << i;
    }
}

TEST(CharaNameTable, FixedNamesOpenAndCloseTheTable) {
    // The first eight and the last eight of the 752 names. A row lost or added in between would
    // shift the closing group.
    const std::vector<std::pair<int, std::string>> fixed = {
        {0, "アビー"},       {1, "アビゲイル"},   {2, "アブナー"},   {3, "アブラ"},
        {4, "エイダ"},       {5, "アディ"},       {6, "アデラ"},     {7, "アダレード"},
        {744, "ヨランデ"},   {745, "イヴォンヌ"}, {746, "ザンドラ"}, {747, "ゼルダ"},
        {748, "ゼノヴィア"}, {749, "ジラ"},       {750, "ゾーイ"},   {751, "ゾーラ"},
    };
    // The loader reads its table as an engine asset, so an engine has to be there before the first
    // access.
    testsupport::TestEngine engine;
    const std::vector<std::string>& names = CharaNameTable::NAME_TABLE_FEMALE_JAPANESE();
    ASSERT_EQ(names.size(), static_cast<size_t>(CharaNameTable::SIZE));
    for (const auto& [index, name] : fixed)
        EXPECT_EQ(names[index], name) << "index " << index;
}

TEST(CharaNameTable, LoaderKeepsTheNameColumnInFileOrder) {
    testsupport::TestEngine engine;
    std::vector<std::string> expected;
    for (const Row& row : ReadShippedRows())
        expected.push_back(row.name);
    EXPECT_EQ(CharaNameTable::Load(CharaNameTable::ASSET_PATH), expected);
}

// Builds well-formed rows: Table(2) gives アン0 and アン1, each with the spelling Ann and a line end.
// The names differ, while the spelling is the same throughout.
std::string Table(int rows, const std::string& lineEnd = "\n") {
    std::string text;
    for (int i = 0; i < rows; ++i)
        text += "アン" + std::to_string(i) + "\tAnn" + lineEnd;
    return text;
}

TEST(CharaNameTable, ADamagedTableIsADataError) {
    struct Case {
        const char* what;
        std::string content;
    };
    // The two cases with a bad row have SIZE - 1 good ones before it, so the number of lines is
    // right and the row itself must be refused. Likewise the empty line sits among exactly SIZE
    // good rows, 10 before it and the rest after.
    const std::vector<Case> cases = {
        {"one name short", Table(CharaNameTable::SIZE - 1)},
        {"one name too many", Table(CharaNameTable::SIZE + 1)},
        {"a line without its spelling", Table(CharaNameTable::SIZE - 1) + "アン\n"},
        {"an empty name", Table(CharaNameTable::SIZE - 1) + "\tAnn\n"},
        {"an empty line inside", Table(10) + "\n" + Table(CharaNameTable::SIZE - 10)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so no asset carries over from the one before.
        testsupport::TestEngine engine;
        engine.WriteAsset("Texts/Broken.txt", c.content);
        EXPECT_THROW(CharaNameTable::Load("Texts/Broken"), CharaNameTableError) << c.what;
    }
    testsupport::TestEngine engine;
    EXPECT_THROW(CharaNameTable::Load("Texts/NoSuchTable"), CharaNameTableError) << "missing asset";
}

TEST(CharaNameTable, WindowsLineEndsAndAMissingLastLineFeedStillRead) {
    testsupport::TestEngine engine;
    std::string crlf = Table(CharaNameTable::SIZE, "\r\n");
    std::string noLastFeed = Table(CharaNameTable::SIZE);
    // The last row now ends with the file and must still be counted.
    noLastFeed.pop_back();
    for (const std::string& content : {crlf, noLastFeed}) {
        engine.WriteAsset("Texts/Table.txt", content);
        std::vector<std::string> names = CharaNameTable::Load("Texts/Table");
        ASSERT_EQ(names.size(), static_cast<size_t>(CharaNameTable::SIZE));
        EXPECT_EQ(names.front(), "アン0");
        // With 752 rows numbered from 0, the last one is 751.
        EXPECT_EQ(names.back(), "アン751");
    }
}

} // namespace
