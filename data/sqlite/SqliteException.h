#pragma once

#include "engine/core/GameError.h"

#include <exception>
#include <string>

// A statement SQLite refused or failed, or a database the game could not open.
// The statement text is kept for diagnosis; it never holds player values, which are always bound.
// The codes are SQLite's result codes (0 when the game itself refused, for example a wrong number
// of values); SqliteConnection is the one place that maps a code onto this exception.
class SqliteException : public engine::GameError {
public:
    explicit SqliteException(std::string message, std::string statement = {}, int extendedCode = 0,
                             bool storageFailure = false);

    const std::string& Message() const { return mMessage; }
    const std::string& Statement() const { return mStatement; }
    int PrimaryCode() const { return mExtendedCode & 0xff; }
    int ExtendedCode() const { return mExtendedCode; }

    // The storage itself failed (I/O error, full disk, busy or locked file, a file that cannot be
    // opened or written, damaged or not a database), as opposed to a statement or a value that is
    // wrong. A merge that meets one must stop rather than skip, or the player's rows are lost.
    bool IsStorageFailure() const { return mStorageFailure; }

    // The same, for any error: also the file layer's engine::IoError.
    static bool IsStorageFailure(const std::exception& error);

private:
    std::string mMessage;
    std::string mStatement;
    int mExtendedCode;
    bool mStorageFailure;
};
