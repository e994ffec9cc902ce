/*
 * Ties record members to the JSON keys of the server's replies; the key strings have to match the
 * server's spelling.
 */
#include "app/server/ServerRecords.h"

#include "foundation/JsonRecordReader.h"

#include <nlohmann/json.hpp>

void GameVersion::ReadJson(JsonRecordReader& reader) {
    reader.Field("settingmenu", settingmenu);
    reader.Field("selfad", selfad);
}

void UserTerms::ReadJson(JsonRecordReader& reader) { reader.Field("url", url); }

void SettingMenu::ReadJson(JsonRecordReader& reader) {
    reader.Field("text", text);
    reader.Field("url", url);
}

void CompensationData::ReadJson(JsonRecordReader& reader) {
    reader.Field("kind", kind);
    reader.Field("id", id);
    reader.Field("num", num);
}

void SelfAd::ReadJson(JsonRecordReader& reader) {
    reader.Field("i", i);
    reader.Field("t", t);
}

// Each inner pair starts with a string, so nlohmann builds an object, not an array; dump throws on
// invalid UTF-8.
std::string SelfAd::ToJson() const { return nlohmann::json{{"i", i}, {"t", t}}.dump(); }
