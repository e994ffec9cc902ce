#pragma once

struct DbDefine {
    // A primary key of 0 or less names no row: it is never read or written.
    static constexpr int DB_INVALID_PRIMARY_ID = 0;
    static constexpr int DB_VALUE_TRUE = 1;
    static constexpr int DB_VALUE_FALSE = 0;
};
