#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preference store: int, float, string and bool values under text keys, kept in
// memory and written to one file only by an explicit Save. Each value keeps its type: reading a
// key with another type's getter yields that getter's default.
//
// The file is bound lazily to PersistentDataPath()/FILE_NAME on first use unless Load or SetFile
// chose another one first.
class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes every value atomically to the bound file (creating its directory); a kill during the
    // write leaves the previous file whole. Throws engine::IoError when the file cannot be written.
    static void Save();

    // Binds the store to `file` and reads it, replacing the values in memory. A missing file gives
    // an empty store (true). A corrupt file is logged and left untouched on disk until the next
    // Save; the store is then empty and every getter yields its default (false).
    static bool Load(const std::filesystem::path& file);
    // Binds the store to `file` with no values, without reading it.
    static void SetFile(const std::filesystem::path& file);
    static std::filesystem::path GetFile();

    // Forgets the values and the binding; for test fixtures.
    static void Reset();
};

} // namespace engine
