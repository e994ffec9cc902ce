/*
 * Builds the exception text from message and statement, and sorts errors into storage failures and
 * others.
 */
#include "data/sqlite/SqliteException.h"

#include <utility>

namespace {

std::string Describe(const std::string& message, const std::string& statement) {
    return statement.empty() ? message : message + ":" + statement;
}

} // namespace

// The base class is initialised first, so Describe reads both strings before they are moved into
// the members.
SqliteException::SqliteException(std::string message, std::string statement, int extendedCode,
                                 bool storageFailure)
    : engine::GameError(Describe(message, statement)),
      mMessage(std::move(message)),
      mStatement(std::move(statement)),
      mExtendedCode(extendedCode),
      mStorageFailure(storageFailure) {}

bool SqliteException::IsStorageFailure(const std::exception& error) {
    // A SqliteException answers from its own flag; other types count only if they are
    // engine::IoError.
    if (const auto* sqlite = dynamic_cast<const SqliteException*>(&error)) {
        return sqlite->IsStorageFailure();
    }
    return dynamic_cast<const engine::IoError*>(&error) != nullptr;
}
