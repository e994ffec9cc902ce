#pragma once

#include <string>
#include <vector>

class JsonRecordReader;

// Reply records of the game server. Each lists its keys once for the JSON reader: keys a record
// lacks are ignored, keys a reply lacks keep the value of a new record.

struct GameVersion {
    int settingmenu = 0;
    int selfad = 0;
    void ReadJson(JsonRecordReader& reader);
};

struct UserTerms {
    // [0] terms of use, [1] privacy policy.
    std::vector<std::string> url;
    void ReadJson(JsonRecordReader& reader);
};

struct SettingMenu {
    std::vector<std::string> text;
    std::vector<std::string> url;
    void ReadJson(JsonRecordReader& reader);
};

// Parallel arrays, one entry per granted thing: kind 5 is experience, 1 to 4 an item kind (1
// equipment, 2 skill chip, 3 member, 4 stackable item); for items a num of 0 or less takes -num away.
struct CompensationData {
    static constexpr int KIND_EXP = 5;

    std::vector<int> kind;
    std::vector<int> id;
    std::vector<int> num;
    void ReadJson(JsonRecordReader& reader);
};

// The cross-promotion banner: picture address and the page it opens.
struct SelfAd {
    std::string i;
    std::string t;
    void ReadJson(JsonRecordReader& reader);
    // The record as a JSON object with both members, as it is cached.
    std::string ToJson() const;
};

// Built from the registration reply, not read from JSON.
struct UserInfo {
    std::string userId;
    std::string publicId;
    // The partner game's id sent with the registration; empty when none was sent.
    std::string vtId;
};
