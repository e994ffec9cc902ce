/*
 * Keeps typed objects in a memory cache backed by one file per key. Writes go from SetAny or Apply
 * through ApplyEntry to WriteFile, which serializes, compresses, encrypts and prefixes a flags
 * byte; reads go from GetAny through ReadPayload to DecodePayload, which undoes those steps in
 * reverse. Cache and settings share one static State, so a new setting affects only files written
 * afterwards, and the key must be set before an encrypted file is read.
 */
#include "data/save/DataSerializer.h"

#include "data/save/CryptoUtil.h"
#include "data/save/GZip.h"
#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

#include <map>
#include <system_error>

namespace {

constexpr uint8_t FLAG_CRYPT = static_cast<uint8_t>(DataSerializer::Flags::Crypt);
constexpr uint8_t FLAG_COMPRESS = static_cast<uint8_t>(DataSerializer::Flags::Compress);
// Compressed and encrypted forms add a little to the payload; anything far beyond it is not ours.
constexpr std::uintmax_t MAX_FILE_SIZE = DataSerializer::MAX_PAYLOAD_SIZE + (std::uintmax_t{1} << 20);

struct CacheData {
    std::any data;
    // Set together with data by SetAny, so the two agree on the type. It stays null for an entry
    // GetAny loaded, which is marked saved, so ApplyEntry returns before needing it.
    std::vector<uint8_t> (*serialize)(const std::any&) = nullptr;
    bool saved = false;
    bool disabled = false;
};

struct State {
    std::optional<std::string> cryptKey;
    std::optional<std::string> cryptIv;
    bool enableCompression = false;
    std::map<std::string, CacheData, std::less<>> cacheDict;
};

State& GetState() {
    static State state;
    return state;
}

std::filesystem::path Directory() {
    return engine::Paths::PrivateFilesPath() / DataSerializer::DIRECTORY_NAME;
}

void WriteFile(std::string_view key, const CacheData& entry) {
    State& s = GetState();
    std::vector<uint8_t> bytes = entry.data.has_value() && entry.serialize != nullptr
                                     ? entry.serialize(entry.data)
                                     : std::vector<uint8_t>();
    uint8_t flags = 0;
    // Compression comes first because encrypted bytes hardly compress. With both settings on,
    // flags ends as 1 | 2 = 3; with neither it stays 0.
    if (s.enableCompression) {
        bytes = GZip::Compress(bytes);
        flags |= FLAG_COMPRESS;
    }
    if (s.cryptKey) {
        bytes = CryptoUtil::Encrypt(bytes, *s.cryptKey, s.cryptIv);
        flags |= FLAG_CRYPT;
    }
    // The flags byte stays outside the encryption, since a reader needs it before it can decrypt
    // or inflate.
    bytes.insert(bytes.begin(), flags);
    engine::Files::CreateDirectories(Directory());
    engine::Files::WriteAllBytesAtomic(DataSerializer::GetFilePath(key), bytes);
}

// The serialized object in the key's file, undone of compression and encryption; nothing when
// the file is missing. Changes nothing, whatever the file holds.
std::optional<std::vector<uint8_t>> ReadPayload(std::string_view key) {
    std::filesystem::path path = DataSerializer::GetFilePath(key);
    if (!engine::Files::Exists(path)) {
        return std::nullopt;
    }
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw engine::IoError("could not read save data " + path.filename().string() + ": " +
                              error.message());
    }
    // Tested on the size alone, so a file above 64 + 1 = 65 MiB is refused before it is loaded.
    if (size > MAX_FILE_SIZE) {
        throw SerializationError("save data " + path.filename().string() + " is too large");
    }
    std::optional<std::vector<uint8_t>> file = engine::Files::ReadAllBytes(path);
    if (!file) {
        throw engine::IoError("could not read save data " + path.filename().string());
    }
    return DataSerializer::DecodePayload(*file, path.filename().string());
}

void ApplyEntry(std::map<std::string, CacheData, std::less<>>::iterator it) {
    CacheData& entry = it->second;
    if (entry.saved) {
        return;
    }
    if (entry.disabled) {
        engine::Files::Delete(DataSerializer::GetFilePath(it->first));
        GetState().cacheDict.erase(it);
        return;
    }
    WriteFile(it->first, entry);
    // Set only after the write returns; if it throws, the entry stays unsaved and a later Apply
    // tries again.
    entry.saved = true;
}

} // namespace

std::vector<uint8_t> DataSerializer::DecodePayload(std::span<const uint8_t> file, const std::string& name) {
    State& s = GetState();
    if (file.size() > MAX_FILE_SIZE) {
        throw SerializationError("save data " + name + " is too large");
    }
    if (file.empty()) {
        throw SerializationError("save data " + name + " has no flags byte");
    }
    uint8_t flags = file.front();
    // A flags value of 4 still leaves 4 once the known bits (3) are masked off, and is refused.
    if ((flags & ~(FLAG_CRYPT | FLAG_COMPRESS)) != 0) {
        throw SerializationError("save data " + name + " has unknown flags");
    }
    // Each step reads the previous one's output in place rather than a copy of it.
    std::span<const uint8_t> body = file.subspan(1);
    std::vector<uint8_t> payload;
    // The file's own flags pick the steps, not the current settings, so a plain file still loads
    // after encryption is enabled.
    if ((flags & FLAG_CRYPT) != 0) {
        if (!s.cryptKey) {
            throw SerializationError("save data " + name + " is encrypted and no key is set");
        }
        payload = CryptoUtil::Decrypt(body, *s.cryptKey, s.cryptIv);
        body = payload;
    }
    if ((flags & FLAG_COMPRESS) != 0) {
        // After decryption body views payload itself. The assignment replaces that buffer once
        // Decompress has returned, so body must be pointed at the new one.
        payload = GZip::Decompress(body, DataSerializer::MAX_PAYLOAD_SIZE);
        body = payload;
    }
    if ((flags & (FLAG_CRYPT | FLAG_COMPRESS)) == 0) {
        payload.assign(body.begin(), body.end());
    }
    // Decompress enforces this cap itself; here it also catches bodies that were not compressed,
    // which the file limit would let grow to nearly 65 MiB.
    if (payload.size() > DataSerializer::MAX_PAYLOAD_SIZE) {
        throw SerializationError("save data " + name + " is too large");
    }
    return payload;
}

void DataSerializer::SetAny(std::string_view key, std::any data, SerializeFn serialize, bool withApply) {
    auto& cache = GetState().cacheDict;
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(std::string(key), CacheData()).first;
    }
    it->second.data = std::move(data);
    it->second.serialize = serialize;
    it->second.saved = false;
    it->second.disabled = false;
    if (withApply) {
        ApplyEntry(it);
    }
}

// A cache hit is returned whatever its type; GetData checks that. A miss without a file is not
// cached, so a file that appears later is still found.
const std::any* DataSerializer::GetAny(std::string_view key, DeserializeFn deserialize) {
    auto& cache = GetState().cacheDict;
    auto it = cache.find(key);
    if (it != cache.end() && !it->second.disabled) {
        return &it->second.data;
    }
    if (it == cache.end() && !engine::Files::Exists(GetFilePath(key))) {
        return nullptr;
    }
    // Everything that can fail happens before the cache is touched.
    std::optional<std::vector<uint8_t>> payload = ReadPayload(key);
    CacheData fresh;
    if (payload) {
        fresh.data = deserialize(*payload);
    }
    fresh.saved = true;
    if (it == cache.end()) {
        it = cache.emplace(std::string(key), std::move(fresh)).first;
    } else {
        it->second = std::move(fresh);
    }
    return &it->second.data;
}

// Forgetting the entry also loses an object that was not yet written. The file goes first, so if
// the delete throws, the entry remains.
void DataSerializer::RemoveData(std::string_view key, bool withApply) {
    auto& cache = GetState().cacheDict;
    auto it = cache.find(key);
    if (withApply) {
        engine::Files::Delete(GetFilePath(key));
    }
    if (it != cache.end()) {
        cache.erase(it);
    }
}

// Tests presence only: a damaged file counts as existing, so GetData with a default raises an
// error for it instead of returning the default.
bool DataSerializer::ExistsData(std::string_view key) {
    auto& cache = GetState().cacheDict;
    return cache.find(key) != cache.end() || engine::Files::Exists(GetFilePath(key));
}

void DataSerializer::Apply(std::string_view key) {
    auto& cache = GetState().cacheDict;
    auto it = cache.find(key);
    if (it != cache.end()) {
        ApplyEntry(it);
    }
}

void DataSerializer::ApplyAll() {
    // The keys are copied because ApplyEntry can erase from the map, which would invalidate a
    // loop's iterator. An exception ends the run with the later keys not yet handled.
    std::vector<std::string> keys;
    for (const auto& [key, entry] : GetState().cacheDict) {
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        Apply(key);
    }
}

void DataSerializer::ClearAllData() {
    std::error_code error;
    // Given an error code, a missing folder makes the loop empty instead of throwing, and the
    // cache is still cleared.
    for (const auto& entry : std::filesystem::directory_iterator(Directory(), error)) {
        if (entry.is_regular_file()) {
            engine::Files::Delete(entry.path());
        }
    }
    GetState().cacheDict.clear();
}

void DataSerializer::EnableEncryption(std::optional<std::string> key, std::optional<std::string> iv) {
    // Called only for their checks, before State changes. Without a key they are skipped, cryptKey
    // becomes empty and WriteFile stops encrypting.
    if (key) {
        CryptoUtil::KeyBytes(*key);
        CryptoUtil::IvBytes(*key, iv);
    }
    State& s = GetState();
    s.cryptKey = std::move(key);
    s.cryptIv = std::move(iv);
}

void DataSerializer::EnableCompression(bool enable) { GetState().enableCompression = enable; }

// Hashing gives a fixed-length name of 64 characters, whatever the key's length or characters.
std::filesystem::path DataSerializer::GetFilePath(std::string_view key) {
    return Directory() / CryptoUtil::Hash(key, CryptoUtil::HashAlgorithm::SHA256);
}

void DataSerializer::Reset() { GetState() = State(); }
