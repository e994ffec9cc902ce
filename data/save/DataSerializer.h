#pragma once

#include "data/save/SerializationError.h"

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A record the serializer can store: it turns itself into bytes and back (strictly).
template <class T>
concept Serializable = std::copy_constructible<T> &&
    requires(const T& value, std::span<const uint8_t> bytes) {
    { value.Serialize() } -> std::same_as<std::vector<uint8_t>>;
    { T::Deserialize(bytes) } -> std::same_as<T>;
};

// A store of keyed object files in "serialize_data" below the private files folder. Each file is
// a flags byte and the serialized object, gzip-compressed and then AES-encrypted as the flags say;
// the file is also exactly what goes to the server. Reads are strict and bounded, and a read that
// fails leaves the cache and every file as they were. Main thread only.
class DataSerializer {
public:
    enum class Flags : uint8_t { Crypt = 1, Compress = 2 };

    static constexpr const char* DIRECTORY_NAME = "serialize_data";
    // Largest payload read back, after inflating: a database file with room to spare.
    static constexpr std::size_t MAX_PAYLOAD_SIZE = std::size_t{64} << 20;

    // Caches data under key as unsaved; withApply writes its file at once (atomically).
    template <Serializable T>
    static void SetData(std::string_view key, T data, bool withApply) {
        SetAny(key, std::any(std::move(data)), &SerializeAny<T>, withApply);
    }

    // The cached object, or the key's file read into the cache; nothing when there is neither.
    // A cached object of another type raises SerializationError.
    template <Serializable T>
    static std::optional<T> GetData(std::string_view key) {
        const std::any* data = GetAny(key, &DeserializeAny<T>);
        if (data == nullptr || !data->has_value()) {
            return std::nullopt;
        }
        const T* typed = std::any_cast<T>(data);
        if (typed == nullptr) {
            throw SerializationError("the data under key " + std::string(key) + " is of another type");
        }
        return *typed;
    }

    template <Serializable T>
    static T GetData(std::string_view key, T defaultValue) {
        if (!ExistsData(key)) {
            return defaultValue;
        }
        std::optional<T> data = GetData<T>(key);
        return data ? std::move(*data) : std::move(defaultValue);
    }

    // Without apply only the cached copy is forgotten, so the next read takes the file (the file is
    // not read here). With apply the key's file is deleted as well.
    static void RemoveData(std::string_view key, bool withApply);
    static bool ExistsData(std::string_view key);
    // Writes the key's unsaved object, or deletes the file of a removed key.
    static void Apply(std::string_view key);
    static void ApplyAll();
    static void ClearAllData();

    // Later writes encrypt and later reads decrypt with this key and IV; nothing turns it off.
    // The texts must pad or cut to 32 and 16 bytes (engine::ArgumentError, nothing changed).
    static void EnableEncryption(std::optional<std::string> key, std::optional<std::string> iv);
    static void EnableCompression(bool enable);

    // The object in `file`, bytes laid out as a key's file, read with the current settings and the
    // same strict limits as a file read; raises SerializationError. Touches no file and no cache.
    template <Serializable T>
    static T Decode(std::span<const uint8_t> file) {
        return T::Deserialize(DecodePayload(file, "payload"));
    }
    // The serialized object in such bytes, undone of encryption and compression; `name` is for
    // error texts.
    static std::vector<uint8_t> DecodePayload(std::span<const uint8_t> file, const std::string& name);

    // The folder and the lower-case hexadecimal SHA-256 of the key's UTF-8 bytes.
    static std::filesystem::path GetFilePath(std::string_view key);

    // Forgets the cache and the settings; for test fixtures.
    static void Reset();

private:
    using SerializeFn = std::vector<uint8_t> (*)(const std::any&);
    using DeserializeFn = std::any (*)(std::span<const uint8_t>);

    template <Serializable T>
    static std::vector<uint8_t> SerializeAny(const std::any& data) {
        return std::any_cast<const T&>(data).Serialize();
    }

    template <Serializable T>
    static std::any DeserializeAny(std::span<const uint8_t> bytes) {
        return std::any(T::Deserialize(bytes));
    }

    static void SetAny(std::string_view key, std::any data, SerializeFn serialize, bool withApply);
    // Points into the cache until the next call; nullptr when there is no entry.
    static const std::any* GetAny(std::string_view key, DeserializeFn deserialize);
};
