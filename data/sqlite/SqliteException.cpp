#include "data/sqlite/SqliteException.h"

#include <utility>

namespace {

std::string Describe(const std::string& message, const std::string& statement) {
    return statement.empty() ? message : message + ":" + statement;
}

} // namespace

SqliteException::SqliteException(std::string message, std::string statement)
    : engine::GameError(Describe(message, statement)),
      mMessage(std::move(message)),
      mStatement(std::move(statement)) {}
