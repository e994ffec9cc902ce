#pragma once

#include "tools/gamedata/GameDataSource.h"

#include <filesystem>
#include <string>
#include <string_view>

// Turns the reviewable sources into the shipped files: "gamedata.db" with the schema every table
// description gives and the source rows, "gamedata_ver.txt", and the language table extended by
// the texts of the master data.
class GameDataBuilder {
public:
    // Column of TextMaster's source that holds the Japanese text of its key; it is not a column of
    // the database.
    static constexpr const char* TEXT_COLUMN = "text";

    // Creates the database file anew. A header that differs from the description, or a cell that
    // does not fit its column's kind, throws engine::GameError naming table, line and column.
    static void BuildDatabase(const GameDataSource& source, const std::filesystem::path& file);

    // The given language table followed by one "key<TAB>text" line per TextMaster row with a text.
    static std::string LanguageTable(const GameDataSource& source, std::string_view baseTable);

    // Builds into outAssets: gamedata.db, gamedata_ver.txt and Texts/japanese.txt (from
    // baseTextsFile, which may be missing). Files whose content did not change are left untouched,
    // so their modification time only moves when the content does.
    static void BuildAll(const GameDataSource& source, const std::filesystem::path& baseTextsFile,
                         const std::filesystem::path& outAssets);

    // Writes the bytes unless the file already holds exactly them; true when it wrote.
    static bool WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);
};
