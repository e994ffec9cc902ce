#pragma once

#include <string>

// What the database start tells the first scene, in this order: the merge's start (only when the
// player's rows are carried into a newer database), the startable question once per frame until
// it answers true, one progress call per table, and then either the end or, when the start could
// not finish, the failure. Exactly one of OnDatabaseInit and OnDatabaseStartFailed is called.
class MyDatabaseListener {
public:
    virtual ~MyDatabaseListener() = default;

    virtual void OnDatabaseMargeStart(int max) = 0;
    virtual bool IsMargeStartable() = 0;
    virtual void OnDatabaseMargeProgress(int now, int max) = 0;
    virtual void OnDatabaseInit(int oldDbVersion, int newDbVersion) = 0;

    // The database cannot be used in this run (damaged install, failed backup or a storage fault
    // during the merge). Nothing of the player's rows is lost: the next start repeats what failed.
    // The first scene shows an error and quits.
    virtual void OnDatabaseStartFailed(const std::string& message) = 0;
};
