#pragma once

#include "data/sqlite/SqliteDatabase.h"
#include "tools/gamedata/GameDataBuilder.h"
#include "data/tables/master/GameDataSchemas.h"
#include "tools/gamedata/GameDataSource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Sources of every table with their headers and no rows, to which a test adds the few rows it
// needs, and a database built from them.
inline GameDataSource EmptyGameDataSource() {
    GameDataSource source;
    for (const TableSchemaBase* schema : GameDataSchemas()) {
        std::vector<std::string> header;
        for (const auto& info : schema->ColumnInfos()) {
            header.push_back(info.name);
        }
        source.Put(GameDataSourceTable(schema->TableName(), header, {}));
    }
    return source;
}

inline std::unique_ptr<SqliteDatabase> BuildFixtureDatabase(const GameDataSource& source,
                                                            const std::filesystem::path& file) {
    GameDataBuilder::BuildDatabase(source, file);
    return std::make_unique<SqliteDatabase>(file);
}

inline std::filesystem::path ShippedSourceFolder() {
    return std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "gamedata";
}

inline std::filesystem::path BuiltAssetsFolder() { return std::filesystem::path(GAME_BUILD_DIR) / "assets"; }
