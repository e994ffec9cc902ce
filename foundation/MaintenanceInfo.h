#pragma once

#include <optional>
#include <string>
#include <vector>

class JsonRecordReader;

// The maintenance notice as the server sends it (one-letter keys).
struct MaintenanceInfo {
    bool f = false;                    // maintenance in progress: the game must not start
    std::string t;                     // dialog title
    std::string m;                     // dialog message
    std::string u;                     // page with details; empty when there is none
    std::string d;                     // the server's current date and time
    std::optional<std::vector<int>> v; // app versions that run in restricted mode; nothing when missing

    void ReadJson(JsonRecordReader& reader);
};
