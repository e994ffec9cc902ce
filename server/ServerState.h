#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace devserver {

// Where a user's device move stands.
enum class TakeoverState : int { Closed = 0, Open = 1, Ended = 2 };

// The server's lasting state in one SQLite file: users, the partner-game fixture, the partner
// flags, the takeover state, pending compensations, uploaded save files and the test controls that
// must survive a restart. One connection behind one lock: each call is one short transaction, so
// the file is consistent whenever the process stops.
class ServerState {
public:
    static constexpr const char* FILE_NAME = "state.db";

    explicit ServerState(const std::filesystem::path& file);
    ~ServerState();
    ServerState(const ServerState&) = delete;
    ServerState& operator=(const ServerState&) = delete;

    // Mints a fresh user id and public id and stores the user; nothing when vtId names no partner
    // of the fixture (then nothing is stored).
    struct NewUser {
        std::string userId;
        std::string publicId;
    };
    std::optional<NewUser> AddUser(std::string_view name, std::string_view vtId);
    bool UserExists(std::string_view userId);
    bool SetUserName(std::string_view userId, std::string_view name);
    // Links a partner id to the user and copies its flags; false for an unknown user or partner.
    bool SetPartner(std::string_view userId, std::string_view vtId);
    std::optional<std::string> SpecialFlags(std::string_view userId);
    void PutPartner(std::string_view vtId, std::string_view flags);

    // The takeover protocol: the reply text for flag 1 (open) or 2 (end).
    std::string PostTakeoverFlag(std::string_view userId, int flg, int dataVersion);
    TakeoverState Takeover(std::string_view userId);
    // The user's uploaded save file of that name, handed out once per opened takeover and only
    // for the data version it was opened with.
    std::optional<std::vector<uint8_t>> TakeSaveFile(std::string_view userId, std::string_view fileName,
                                                     int dataVersion);
    bool PutSaveFile(std::string_view userId, std::string_view fileName, const std::string& bytes);

    void AddCompensation(std::string_view userId, std::string_view json);
    bool HasCompensation(std::string_view userId);
    // The oldest pending compensation, removed in the same step.
    std::optional<std::string> TakeCompensation(std::string_view userId);

    // Small named values (maintenance notice, clock offset) kept across restarts.
    std::optional<std::string> Setting(std::string_view key);
    void PutSetting(std::string_view key, std::string_view value);

    // PRAGMA integrity_check says "ok".
    bool IsIntact();

private:
    std::mutex mMutex;
    sqlite3* mDb = nullptr;
};

// Random ids in the 13-character user-id form (four, "-", four, "-", three of A-Z and 0-9).
std::string MintUserId();

} // namespace devserver
