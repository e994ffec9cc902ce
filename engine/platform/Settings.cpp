/*
 * Holds the deployment settings as one JSON object behind a mutex and checks each value when it is
 * asked for, not when the file is loaded. Load, SetForTest and Reset replace the object together
 * with an origin text, which the getters add to their errors. Apart from Get, the getters throw
 * SettingsError instead of returning an unusable value.
 */
#include "engine/platform/Settings.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The mutex guards both fields, and writers replace them in one hold. values stays a JSON object
// at all times, which lets the lookups call find without checking its type.
struct State {
    std::mutex mutex;
    Json values = Json::object();
    // Where the settings came from, or why there are none; repeated in lookup errors.
    std::string origin = "no settings file loaded";
};

// Built on first use, so settings can be read even during static initialization elsewhere.
State& GetState() {
    static State state;
    return state;
}

std::string Quote(std::string_view key) { return "'" + std::string(key) + "'"; }

std::optional<std::string> LookupString(std::string_view key) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    // A value of another type counts as absent: a key holding 5 gives nothing, not "5".
    if (it == s.values.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Takes the mutex itself, and std::mutex is not recursive, so calling this with the lock held
// would deadlock.
std::string Origin() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.origin;
}

std::string Require(std::string_view key) {
    auto value = LookupString(key);
    // An empty string counts as missing here.
    if (!value || value->empty()) {
        throw SettingsError("deployment setting " + Quote(key) + " is missing (" + Origin() + ")");
    }
    return *value;
}

// Demands an exact length in bytes and only a-z and 0-9. With length 16, both a 15-character value
// and one with a capital letter are refused, and the error gives the expected form without the
// value.
std::string RequireToken(std::string_view key, std::size_t length) {
    std::string value = Require(key);
    bool ok = value.size() == length;
    for (char c : value)
        ok = ok && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    if (!ok) {
        throw SettingsError("deployment setting " + Quote(key) + " must be " + std::to_string(length) +
                            " lower-case letters and digits (" + Origin() + ")");
    }
    return value;
}

} // namespace

std::string Settings::ServerBaseUrl() {
    // Require never returns an empty string, so back() below is valid.
    std::string value = Require(SERVER_BASE_URL);
    // Request addresses are built by appending paths, so a missing "/" would silently join words.
    if (value.back() != '/') {
        throw SettingsError("deployment setting " + Quote(SERVER_BASE_URL) + " must end in \"/\" (" +
                            Origin() + ")");
    }
    // Refused here rather than at the first request, so a wrong deployment fails at start.
    std::string why;
    if (!HttpClient::IsAllowedUrl(value, &why)) {
        throw SettingsError("deployment setting " + Quote(SERVER_BASE_URL) + " is refused: " + why + " (" +
                            Origin() + ")");
    }
    return value;
}

std::string Settings::StorePageUrl() { return Require(STORE_PAGE_URL); }
std::string Settings::ContactPageUrl() { return Require(CONTACT_PAGE_URL); }
std::string Settings::UpdatePageUrl() { return Require(UPDATE_PAGE_URL); }
std::string Settings::SaveDataKey() { return RequireToken(SAVE_DATA_KEY, 32); }
std::string Settings::SaveDataIv() { return RequireToken(SAVE_DATA_IV, 16); }
std::string Settings::RegistrationPass() { return Require(REGISTRATION_PASS); }
std::string Settings::AdAppId() { return Require(AD_APP_ID); }

std::string Settings::AdUnitId(std::string_view name) {
    std::string label = std::string(AD_UNIT_IDS) + "." + std::string(name);
    {
        // The enclosing block releases the lock before the throw below, whose message calls
        // Origin() and so locks again.
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        auto units = s.values.find(AD_UNIT_IDS);
        if (units != s.values.end() && units->is_object()) {
            auto it = units->find(name);
            if (it != units->end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
                return it->get<std::string>();
            }
        }
    }
    throw SettingsError("deployment setting " + Quote(label) + " is missing (" + Origin() + ")");
}

// Unlike the named getters, this hands back an empty string as a present value.
std::optional<std::string> Settings::Get(std::string_view key) { return LookupString(key); }

bool Settings::Load(const std::filesystem::path& file) {
    // Reading and parsing happen before the lock is taken, so lookups are not held up by the disk.
    // On any failure handled below, values stays empty and still replaces the old settings: a bad
    // second file does not leave the first one's in force.
    Json values = Json::object();
    std::string origin = "settings file " + file.string();
    bool ok = false;
    if (!Files::Exists(file)) {
        origin += " not found";
    } else if (auto text = Files::ReadAllText(file); !text) {
        origin += " cannot be read";
    } else {
        try {
            Json doc = Json::parse(*text);
            // Valid JSON such as [] parses without error but has no keys to look up, so it is
            // refused too.
            if (doc.is_object()) {
                values = std::move(doc);
                ok = true;
            } else {
                origin += " does not hold a JSON object";
            }
        } catch (const Json::parse_error& e) {
            // The parser's own message quotes the text near the fault, which may be a secret.
            origin += " is not valid JSON at byte " + std::to_string(e.byte);
        }
    }
    if (!ok) Debug::LogError("deployment settings: " + origin);
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
    s.origin = std::move(origin);
    return ok;
}

void Settings::SetForTest(const nlohmann::json& values) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Anything but an object becomes an empty one, since the lookups need an object.
    s.values = values.is_object() ? values : Json::object();
    s.origin = "settings set by a test";
}

void Settings::Reset() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.values = Json::object();
    s.origin = "no settings file loaded";
}

} // namespace engine
