/*
 * Turns parsed source tables into a SQLite database, a version file and a language table. BuildAll
 * drives the rest: BuildDatabase fills a scratch file, and WriteIfChanged then replaces a shipped
 * file when its bytes differ. Rows are inserted in source order inside one transaction, with
 * CellValue choosing the bound type from the column's storage kind. A missing table, wrong header
 * or bad cell ends the build by exception, before anything is written under a shipped name.
 */
#include "tools/gamedata/GameDataBuilder.h"

#include "data/sqlite/DbColumn.h"
#include "data/sqlite/SqliteConnection.h"
#include "data/tables/master/GameDataSchemas.h"
#include "engine/core/GameError.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

std::string Where(const std::string& table, std::size_t row, const std::string& column) {
    return table + ".csv line " + std::to_string(row + 2) + " column " + column;
}

DbParam CellValue(DbStorage storage, const std::string& text, const std::string& where) {
    switch (storage) {
    case DbStorage::Int:
    case DbStorage::Flag: {
        int value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // The whole cell has to be consumed: "12a" stops at the "a", so ptr is not end, and
        // 2147483648 comes back with a range error.
        if (text.empty() || ec != std::errc() || ptr != end) {
            throw engine::GameError(where + ": \"" + text + "\" is not a 32-bit integer");
        }
        return DbParam(value);
    }
    case DbStorage::LongText:
        // The number is parsed for validation alone. The column is bound as text, and an empty
        // cell is allowed.
        if (!text.empty()) {
            try {
                DbColumn::ParseLong(text);
            } catch (const std::exception&) {
                throw engine::GameError(where + ": \"" + text + "\" is not a 64-bit integer");
            }
        }
        [[fallthrough]];
    case DbStorage::Text:
        break;
    }
    return DbParam(text);
}

// A missing file and an empty one both give "", so a caller that must tell them apart has to test
// for existence itself.
std::string ReadFileIfAny(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void GameDataBuilder::BuildDatabase(const GameDataSource& source, const std::filesystem::path& file) {
    std::filesystem::remove(file);
    SqliteConnection db(file.string(), SqliteOpen::ReadWriteCreate);
    // Without a journal a failed build can't be rolled back, which is acceptable because each
    // build starts from a removed file.
    db.Script("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
    for (const TableSchemaBase* schema : GameDataSchemas()) {
        const GameDataSourceTable* table = source.Find(schema->TableName());
        if (table == nullptr) {
            throw engine::GameError("no source for table " + schema->TableName());
        }
        const auto& infos = schema->ColumnInfos();
        const auto& header = table->Header();
        // The extra column must come last, so that the positions of the other cells still match
        // the table's columns.
        bool extraText = schema->TableName() == "TextMaster" && header.size() == infos.size() + 1 &&
                         header.back() == TEXT_COLUMN;
        if (header.size() != infos.size() && !extraText) {
            throw engine::GameError(schema->TableName() + ".csv: the header has " +
                                    std::to_string(header.size()) + " columns where the table has " +
                                    std::to_string(infos.size()));
        }
        // The INSERT below names no columns and binds by position, so names must match in order,
        // not just as a set.
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (header[i] != infos[i].name) {
                throw engine::GameError(schema->TableName() + ".csv: column " + std::to_string(i + 1) +
                                        " is \"" + header[i] + "\" where the table has \"" + infos[i].name +
                                        "\"");
            }
        }
        db.Script(schema->CreateTableSql());
        const std::string insert = [&] {
            std::string sql = "INSERT INTO \"" + schema->TableName() + "\" VALUES (";
            for (std::size_t i = 0; i < infos.size(); ++i) {
                sql += i == 0 ? "?" : ", ?";
            }
            return sql + ");";
        }();
        std::vector<DbParam> values;
        for (std::size_t row = 0; row < table->RowCount(); ++row) {
            values.clear();
            // Bounded by the table's columns, which leaves TextMaster's extra text cell out of the
            // database.
            for (std::size_t col = 0; col < infos.size(); ++col) {
                values.push_back(CellValue(infos[col].storage, table->Rows()[row][col],
                                           Where(schema->TableName(), row, infos[col].name)));
            }
            try {
                db.Execute(insert, values);
            } catch (const SqliteException& error) {
                throw engine::GameError(Where(schema->TableName(), row, schema->PrimaryKeyName()) + ": " +
                                        error.Message());
            }
        }
    }
    db.Script("COMMIT;");
}

std::string GameDataBuilder::LanguageTable(const GameDataSource& source, std::string_view baseTable) {
    std::string out(baseTable);
    // Without this newline the first added entry would run on from the last line of the base
    // table.
    if (!out.empty() && out.back() != '\n') {
        out += '\n';
    }
    const GameDataSourceTable& texts = source.Get("TextMaster");
    for (std::size_t row = 0; row < texts.RowCount(); ++row) {
        const std::string& text = texts.Cell(row, TEXT_COLUMN);
        if (!text.empty()) {
            out += texts.Cell(row, "define") + "\t" + text + "\n";
        }
    }
    return out;
}

bool GameDataBuilder::WriteIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    // The existence test matters for empty content: a missing file also reads as "" and would
    // otherwise never be created.
    if (std::filesystem::exists(file) && ReadFileIfAny(file) == bytes) {
        return false;
    }
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename. A failed open also surfaces at the
        // flush test, because the stream stays in its failed state.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw engine::IoError("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, file);
    return true;
}

void GameDataBuilder::BuildAll(const GameDataSource& source, const std::filesystem::path& baseTextsFile,
                               const std::filesystem::path& outAssets) {
    std::filesystem::create_directories(outAssets);
    std::filesystem::path fresh = outAssets / "gamedata.db.new";
    BuildDatabase(source, fresh);
    std::string bytes = ReadFileIfAny(fresh);
    std::filesystem::remove(fresh);
    WriteIfChanged(outAssets / "gamedata.db", bytes);
    WriteIfChanged(outAssets / "gamedata_ver.txt", std::to_string(source.Version()) + "\n");
    WriteIfChanged(outAssets / "Texts" / "japanese.txt", LanguageTable(source, ReadFileIfAny(baseTextsFile)));
}
