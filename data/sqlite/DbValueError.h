#pragma once

#include "engine/core/GameError.h"

#include <string>

// A stored value that does not fit what the reader asked for. Callers do not catch it:
// a wrong type or a bad number in the database is a data fault, not an ordinary outcome.
class DbValueError : public engine::GameError {
public:
    enum class Reason { InvalidCast, Format, Overflow };

    DbValueError(Reason reason, const std::string& what) : engine::GameError(what), mReason(reason) {}

    Reason GetReason() const { return mReason; }

private:
    Reason mReason;
};
