#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameError.h"

namespace engine {

// A deployment setting was asked for that the settings file does not provide (or provides in an
// unusable form). The message names the setting and the file, never a value.
class SettingsError : public GameError {
public:
    explicit SettingsError(const std::string& what) : GameError(what) {}
};

// Deployment settings from a JSON settings file, e.g.
//   { "serverBaseUrl": "https://example.net/app/", "storePageUrl": "...", "contactPageUrl": "...",
//     "updatePageUrl": "...", "saveDataKey": "<32 of a-z0-9>", "saveDataIv": "<16 of a-z0-9>",
//     "registrationPass": "...", "adAppId": "...", "adUnitIds": { "reward": "..." } }
// Nothing is built in: a setting the file lacks raises SettingsError when asked for. Values are
// secrets or deployment details, so no value is ever written to the log or into an error text.
class Settings {
public:
    static constexpr const char* SERVER_BASE_URL = "serverBaseUrl";
    static constexpr const char* STORE_PAGE_URL = "storePageUrl";
    static constexpr const char* CONTACT_PAGE_URL = "contactPageUrl";
    static constexpr const char* UPDATE_PAGE_URL = "updatePageUrl";
    static constexpr const char* SAVE_DATA_KEY = "saveDataKey";
    static constexpr const char* SAVE_DATA_IV = "saveDataIv";
    static constexpr const char* REGISTRATION_PASS = "registrationPass";
    static constexpr const char* AD_APP_ID = "adAppId";
    static constexpr const char* AD_UNIT_IDS = "adUnitIds";

    // Ends in "/".
    static std::string ServerBaseUrl();
    static std::string StorePageUrl();
    static std::string ContactPageUrl();
    static std::string UpdatePageUrl();
    // 32 lower-case letters and digits.
    static std::string SaveDataKey();
    // 16 lower-case letters and digits.
    static std::string SaveDataIv();
    static std::string RegistrationPass();
    static std::string AdAppId();
    // The unit id stored under `name` in "adUnitIds".
    static std::string AdUnitId(std::string_view name);

    // A top-level string setting; nothing when absent or not a string.
    static std::optional<std::string> Get(std::string_view key);

    // Replaces every setting with the file's. A missing or unreadable file leaves no settings and
    // returns false; the reason is logged and repeated in the error of each later lookup.
    static bool Load(const std::filesystem::path& file);
    // Replaces every setting with `values` (a JSON object).
    static void SetForTest(const nlohmann::json& values);
    // No settings at all.
    static void Reset();
};

} // namespace engine
