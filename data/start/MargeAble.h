#pragma once

class SqliteDatabase;

// A table that takes part in carrying the player's rows over into a newer shipped database.
class MargeAble {
public:
    virtual ~MargeAble() = default;
    virtual void MargeData(int oldDbVersion, int newDbVersion, SqliteDatabase& oldDb) = 0;
};
