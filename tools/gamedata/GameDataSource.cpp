/*
 * Turns a folder of CSV texts into named in-memory tables and lets callers query or edit their
 * cells. LoadDirectory walks the schema list, reads one file per schema, folds its name and bytes
 * into a running hash, and passes the text through ParseCsv into Put. Cells stay as text after
 * parsing; numbers are converted on each Int call, which IntOr0 and FindRow build on. The finished
 * hash becomes the version, so the version follows the content and the schema order.
 */
#include "tools/gamedata/GameDataSource.h"

#include "data/tables/master/GameDataSchemas.h"
#include "engine/core/GameError.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

// Cell returns a reference, so its miss case needs an object that outlives the call.
const std::string EMPTY;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw engine::IoError("cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the running hash as input so that calls can be chained over several pieces of text. The
// XOR comes before the multiply, which is what makes this FNV-1a rather than FNV-1.
uint32_t Fnv1a(uint32_t hash, std::string_view bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

GameDataSourceTable::GameDataSourceTable(std::string name, std::vector<std::string> header,
                                         std::vector<std::vector<std::string>> rows)
    : mName(std::move(name)), mHeader(std::move(header)), mRows(std::move(rows)) {}

std::optional<std::size_t> GameDataSourceTable::ColumnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < mHeader.size(); ++i) {
        if (mHeader[i] == column) {
            return i;
        }
    }
    return std::nullopt;
}

// An unknown column, a row past the end and a short row all yield the empty string, so a caller
// cannot tell them from a blank cell.
const std::string& GameDataSourceTable::Cell(std::size_t row, std::string_view column) const {
    std::optional<std::size_t> index = ColumnIndex(column);
    if (!index || row >= mRows.size() || *index >= mRows[row].size()) {
        return EMPTY;
    }
    return mRows[row][*index];
}

std::optional<long long> GameDataSourceTable::Int(std::size_t row, std::string_view column) const {
    const std::string& text = Cell(row, column);
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole cell must be a number: "12" gives 12, while "12a" stops early at ptr and "" has no
    // digits, so both give nullopt. A value too large for long long fails through ec.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Blank, malformed and out-of-range cells all become 0; 3000000000, for example, parses in Int but
// exceeds INT32_MAX. Use Int where a real 0 must be told apart.
int GameDataSourceTable::IntOr0(std::size_t row, std::string_view column) const {
    std::optional<long long> value = Int(row, column);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
        return 0;
    }
    return static_cast<int>(*value);
}

void GameDataSourceTable::SetCell(std::size_t row, std::string_view column, std::string value) {
    std::optional<std::size_t> index = ColumnIndex(column);
    if (!index || row >= mRows.size()) {
        throw engine::ArgumentError(mName + " has no cell " + std::string(column) + " in row " +
                                    std::to_string(row));
    }
    // Pads a short row with empty cells up to the column; the max keeps a longer row from being
    // cut.
    mRows[row].resize(std::max(mRows[row].size(), *index + 1));
    mRows[row][*index] = std::move(value);
}

std::optional<std::size_t> GameDataSourceTable::FindRow(std::string_view column, long long value) const {
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        // A cell that doesn't parse gives an empty optional, which never equals a value, so such
        // rows are passed over. With duplicates the first row wins.
        if (Int(i, column) == value) {
            return i;
        }
    }
    return std::nullopt;
}

GameDataSourceTable GameDataSource::ParseCsv(std::string name, std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    // Set once the current field has a character or an opening quote, so a quoted empty field
    // still counts as begun.
    bool fieldStarted = false;
    int lineNumber = 1;
    auto endLine = [&]() {
        fields.push_back(std::move(field));
        field.clear();
        lines.push_back(std::move(fields));
        fields.clear();
        fieldStarted = false;
        ++lineNumber;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one literal quote: "a""b" yields a"b.
                // The extra ++i skips the second of the pair.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
        } else if (c == '\n') {
            // A blank line also ends here and becomes a row with one empty field, which fails the
            // width check below unless the header has one column.
            endLine();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '"') {
            throw engine::GameError(name + ".csv line " + std::to_string(lineNumber) + ": stray quote");
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        throw engine::GameError(name + ".csv line " + std::to_string(lineNumber) + ": unterminated quote");
    }
    // Stores a last line that has no newline. After a final newline both conditions are false, so
    // no extra row appears.
    if (fieldStarted || !fields.empty()) {
        endLine();
    }
    if (lines.empty()) {
        throw engine::GameError(name + ".csv has no header line");
    }
    std::vector<std::string> header = std::move(lines.front());
    lines.erase(lines.begin());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() != header.size()) {
            // The header is already erased, so index 0 is the second record and is reported as 2.
            throw engine::GameError(name + ".csv line " + std::to_string(i + 2) + ": " +
                                    std::to_string(lines[i].size()) + " fields where the header has " +
                                    std::to_string(header.size()));
        }
    }
    return GameDataSourceTable(std::move(name), std::move(header), std::move(lines));
}

GameDataSource GameDataSource::LoadDirectory(const std::filesystem::path& folder) {
    GameDataSource source;
    uint32_t hash = 2166136261u;
    for (const TableSchemaBase* schema : GameDataSchemas()) {
        std::string text = ReadFile(folder / (schema->TableName() + ".csv"));
        hash = Fnv1a(hash, schema->TableName());
        hash = Fnv1a(hash, text);
        source.Put(ParseCsv(schema->TableName(), text));
    }
    // Clearing the top bit keeps the value within a non-negative int; a result of 0 is then
    // replaced by 1, so a loaded source never has version 0.
    source.mVersion = static_cast<int>(hash & 0x7fffffffu);
    if (source.mVersion == 0) {
        source.mVersion = 1;
    }
    return source;
}

const GameDataSourceTable* GameDataSource::Find(std::string_view name) const {
    auto it = mTables.find(name);
    return it == mTables.end() ? nullptr : &it->second;
}

GameDataSourceTable& GameDataSource::Get(std::string_view name) {
    auto it = mTables.find(name);
    if (it == mTables.end()) {
        throw engine::ArgumentError("no source table " + std::string(name));
    }
    return it->second;
}

const GameDataSourceTable& GameDataSource::Get(std::string_view name) const {
    // Shares the lookup and its exception with the non-const overload, which changes nothing
    // itself; the result becomes const again on return.
    return const_cast<GameDataSource*>(this)->Get(name);
}

void GameDataSource::Put(GameDataSourceTable table) {
    // The key is copied out first because the table is moved from in the next call. A table
    // already stored under that name is replaced.
    std::string name = table.Name();
    mTables.insert_or_assign(std::move(name), std::move(table));
}
