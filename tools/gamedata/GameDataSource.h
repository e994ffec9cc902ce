#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One table's rows as written in its reviewable source file: a header of column names and one
// row of texts per line. Values stay texts here; the builder and the checker read them by kind.
class GameDataSourceTable {
public:
    GameDataSourceTable() = default;
    GameDataSourceTable(std::string name, std::vector<std::string> header,
                        std::vector<std::vector<std::string>> rows);

    const std::string& Name() const { return mName; }
    const std::vector<std::string>& Header() const { return mHeader; }
    const std::vector<std::vector<std::string>>& Rows() const { return mRows; }
    std::size_t RowCount() const { return mRows.size(); }

    // Index of a column, or nothing.
    std::optional<std::size_t> ColumnIndex(std::string_view column) const;
    // The cell of a row by column name; the empty text when the column is missing.
    const std::string& Cell(std::size_t row, std::string_view column) const;
    // The cell read as an integer; nothing when it is not one.
    std::optional<long long> Int(std::size_t row, std::string_view column) const;
    // The cell read as an integer, 0 when it is not one (the checker reports bad cells separately).
    int IntOr0(std::size_t row, std::string_view column) const;

    void SetCell(std::size_t row, std::string_view column, std::string value);
    void AddRow(std::vector<std::string> row) { mRows.push_back(std::move(row)); }
    void RemoveRow(std::size_t row) { mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(row)); }
    // Index of the first row whose column holds the integer value.
    std::optional<std::size_t> FindRow(std::string_view column, long long value) const;

private:
    std::string mName;
    std::vector<std::string> mHeader;
    std::vector<std::vector<std::string>> mRows;
};

// All source tables of the game database, keyed by table name.
class GameDataSource {
public:
    // Reads "<table>.csv" for every table of the game database from the folder; a missing file
    // or a malformed line throws engine::GameError naming the file and line.
    static GameDataSource LoadDirectory(const std::filesystem::path& folder);
    // Parses one CSV text (RFC 4180: commas, double quotes, "" inside quotes, LF or CRLF).
    static GameDataSourceTable ParseCsv(std::string name, std::string_view text);

    const GameDataSourceTable* Find(std::string_view name) const;
    GameDataSourceTable& Get(std::string_view name);
    const GameDataSourceTable& Get(std::string_view name) const;
    const std::map<std::string, GameDataSourceTable, std::less<>>& Tables() const { return mTables; }
    void Put(GameDataSourceTable table);

    // A 31-bit positive fingerprint of every source text: the shipped database's version, so any
    // change of content yields another version and the install step sees it.
    int Version() const { return mVersion; }

private:
    std::map<std::string, GameDataSourceTable, std::less<>> mTables;
    int mVersion = 1;
};
