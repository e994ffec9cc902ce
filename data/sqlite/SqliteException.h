#pragma once

#include "engine/core/GameError.h"

#include <string>

// A statement SQLite refused or failed, or a database the game could not open.
// The statement text is kept for diagnosis; it never holds player values, which are always bound.
class SqliteException : public engine::GameError {
public:
    explicit SqliteException(std::string message, std::string statement = {});

    const std::string& Message() const { return mMessage; }
    const std::string& Statement() const { return mStatement; }

private:
    std::string mMessage;
    std::string mStatement;
};
