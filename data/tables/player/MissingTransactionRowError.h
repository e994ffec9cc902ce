#pragma once

#include "engine/core/GameError.h"

#include <string>

// A player row that the game relies on (the game-state row, a stock row) is absent. The shipped
// database always has these rows, so meeting one means the file was damaged or replaced.
class MissingTransactionRowError : public engine::GameError {
public:
    MissingTransactionRowError(const std::string& tableName, int key)
        : engine::GameError(tableName + " has no row with key " + std::to_string(key)),
          mTableName(tableName),
          mKey(key) {}

    const std::string& TableName() const { return mTableName; }
    int Key() const { return mKey; }

private:
    std::string mTableName;
    int mKey;
};
