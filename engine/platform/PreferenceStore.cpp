/*
 * Keeps typed key-value preferences in memory and stores them as one JSON file. The first access
 * binds the store to a file in the persistent data directory and loads it, unless Load or SetFile
 * has chosen one already. Getters and setters then work on the map alone, and changes reach the
 * disk only through Save. All of them share one state behind one mutex, and the helpers that take
 * a State expect the caller to hold it.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string, bool>;
using Json = nlohmann::json;

// FromJson refuses any other number, so raising this makes existing files unreadable unless
// FromJson learns to accept them too.
constexpr int FORMAT_VERSION = 1;

// An empty `file` means the store isn't bound yet. The transparent std::less<> lets a string_view
// be looked up without building a string.
struct State {
    std::recursive_mutex mutex;
    std::optional<std::filesystem::path> file;
    std::map<std::string, Value, std::less<>> values;
};

State& GetState() {
    static State state;
    return state;
}

// JSON has no NaN or infinity, and the library would write them as null, so they travel as
// strings. Widening to double is exact, so a finite float comes back unchanged.
Json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

// Any JSON number is accepted, so a hand-written 3 loads as 3.0f. Other strings and types give
// nullopt, which FromJson turns into an error.
std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// Each value is wrapped in an object whose single key names its type, such as {"int": 5}, so that
// reading restores the same variant alternative.
Json ToJson(const std::map<std::string, Value, std::less<>>& values) {
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = Json::object();
        if (auto* i = std::get_if<int>(&value))
            entry["int"] = *i;
        else if (auto* f = std::get_if<float>(&value))
            entry["float"] = FloatToJson(*f);
        else if (auto* s = std::get_if<std::string>(&value))
            entry["string"] = *s;
        else
            entry["bool"] = std::get<bool>(value);
        entries[key] = std::move(entry);
    }
    return Json{{"format", FORMAT_VERSION}, {"values", std::move(entries)}};
}

// Throws std::runtime_error with the reason when the document is not a store this code wrote.
std::map<std::string, Value, std::less<>> FromJson(const Json& doc) {
    if (!doc.is_object()) throw std::runtime_error("not an object");
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || format->get<int64_t>() != FORMAT_VERSION) {
        throw std::runtime_error("unknown format");
    }
    auto entries = doc.find("values");
    if (entries == doc.end() || !entries->is_object()) throw std::runtime_error("no values");
    // Entries gather in a local map, so a throw halfway through leaves the caller's values
    // untouched.
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, entry] : entries->items()) {
        if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry for key " + key);
        const std::string& type = entry.begin().key();
        const Json& v = entry.begin().value();
        // The parser stores 5 as unsigned and -5 as signed, so each needs its own range check.
        // 2147483648 is one above the int maximum, fits neither branch and ends at the throw
        // below.
        if (type == "int" && v.is_number_integer()) {
            auto n = v.get<int64_t>();
            if (!v.is_number_unsigned() && n >= std::numeric_limits<int>::min() &&
                n <= std::numeric_limits<int>::max()) {
                values.emplace(key, static_cast<int>(n));
                continue;
            }
            if (v.is_number_unsigned() &&
                v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
                values.emplace(key, static_cast<int>(v.get<uint64_t>()));
                continue;
            }
        } else if (type == "float") {
            if (auto f = FloatFromJson(v)) {
                values.emplace(key, *f);
                continue;
            }
        } else if (type == "string" && v.is_string()) {
            values.emplace(key, v.get<std::string>());
            continue;
        } else if (type == "bool" && v.is_boolean()) {
            values.emplace(key, v.get<bool>());
            continue;
        }
        // Accepted entries have all continued by now, so this catches unknown types, mismatched
        // values and integers out of range. One bad entry rejects the whole document.
        throw std::runtime_error("bad value for key " + key);
    }
    return values;
}

// Binds the file and clears the values before reading, so after a failure the store is bound but
// empty and getters return their defaults. A missing file counts as success, as on a first run.
bool LoadLocked(State& s, const std::filesystem::path& file) {
    s.file = file;
    s.values.clear();
    if (!Files::Exists(file)) return true;
    auto text = Files::ReadAllText(file);
    if (!text) {
        Debug::LogError("preference file " + file.string() + " cannot be read; using defaults");
        return false;
    }
    try {
        Json doc = Json::parse(*text);
        s.values = FromJson(doc);
        return true;
    } catch (const std::exception& e) {
        // The message names the structure only; values may be private to the player.
        std::string reason =
            dynamic_cast<const Json::parse_error*>(&e)
                ? "not valid JSON at byte " + std::to_string(static_cast<const Json::parse_error&>(e).byte)
                : e.what();
        Debug::LogError("preference file " + file.string() + " is corrupt (" + reason + "); using defaults");
        return false;
    }
}

// Loads at most once per binding. The result can be ignored because LoadLocked has logged the
// failure and left an empty store. A later change of the persistent data path has no effect until
// Reset.
void EnsureBound(State& s) {
    if (!s.file) LoadLocked(s, Paths::PersistentDataPath() / PreferenceStore::FILE_NAME);
}

// No conversion between types takes place: a key stored with SetInt gives GetFloat its default
// value.
template <class T>
T GetTyped(std::string_view key, T defaultValue) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    EnsureBound(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

// Overwriting may change the stored type, so after SetInt and then SetString on one key, GetInt
// returns its default.
void SetValue(std::string_view key, Value value) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    EnsureBound(s);
    auto it = s.values.find(key);
    if (it == s.values.end())
        s.values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

// The JSON library throws when it writes invalid UTF-8, so setters reject it here, where the
// caller at fault is known, and not later in Save. Getters skip the check, since such a key is
// simply not found.
void CheckKey(std::string_view key) {
    if (!engine::Utf8::IsValid(key)) throw ArgumentError("preference key is not valid UTF-8");
}

} // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    return GetTyped<int>(key, defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    CheckKey(key);
    SetValue(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return GetTyped<float>(key, defaultValue);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    CheckKey(key);
    SetValue(key, value);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return GetTyped<std::string>(key, std::string(defaultValue));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    CheckKey(key);
    // The message names the key, already checked above, but leaves out the value, which may be
    // private.
    if (!engine::Utf8::IsValid(value))
        throw ArgumentError("preference value of " + std::string(key) + " is not valid UTF-8");
    SetValue(key, std::string(value));
}

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) {
    return GetTyped<bool>(key, defaultValue);
}

void PreferenceStore::SetBool(std::string_view key, bool value) {
    CheckKey(key);
    SetValue(key, value);
}

// True for a value of any type, so a typed getter can still return its default for this key.
bool PreferenceStore::HasKey(std::string_view key) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    EnsureBound(s);
    return s.values.find(key) != s.values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    EnsureBound(s);
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
}

void PreferenceStore::DeleteAll() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    EnsureBound(s);
    s.values.clear();
}

void PreferenceStore::Save() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    EnsureBound(s);
    // A bare file name has an empty parent and needs no directory.
    std::filesystem::path parent = s.file->parent_path();
    if (!parent.empty()) Files::CreateDirectories(parent);
    // The map is sorted by key, so equal contents give the same text. The atomic write is meant to
    // keep a half-written file from replacing the old one.
    Files::WriteAllTextAtomic(*s.file, ToJson(s.values).dump(1, '\t') + "\n");
}

// Replaces everything in memory, including changes that were never saved.
bool PreferenceStore::Load(const std::filesystem::path& file) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return LoadLocked(s, file);
}

// Binds without reading: the store starts empty even if the file exists, and the next Save
// replaces its contents. Use Load to keep them.
void PreferenceStore::SetFile(const std::filesystem::path& file) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.file = file;
    s.values.clear();
}

std::filesystem::path PreferenceStore::GetFile() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    // Asking for the path can therefore trigger the first load.
    EnsureBound(s);
    return *s.file;
}

// Unsaved changes are dropped and the file on disk stays as it is. The next access binds again,
// using the persistent data path of that moment.
void PreferenceStore::Reset() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.values.clear();
}

} // namespace engine
