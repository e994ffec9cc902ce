#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace devserver {

// The development game server: the game's wire protocol on loopback over the state in a folder
// (state.db, config.json, an optional banner.png), plus test controls below ADMIN_PREFIX.
class GameServer {
public:
    static constexpr const char* ADMIN_PREFIX = "/_dev/";
    static constexpr const char* CONFIG_FILE_NAME = "config.json";
    static constexpr const char* BANNER_FILE_NAME = "banner.png";
    // A larger request body is refused before it is read whole.
    static constexpr std::size_t MAX_BODY_SIZE = std::size_t{64} << 20;

    // Opens (or creates) the state; a missing config.json is written with fresh values first.
    explicit GameServer(const std::filesystem::path& stateDir);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds 127.0.0.1 at `port` (0 picks a free one) and returns the port; -1 when it cannot.
    int Bind(int port);
    // Serves until Stop(); returns once every running request has ended.
    void Run();
    // Safe from any thread; wakes stalled requests so the stop is prompt.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

// Log text with user ids cut to their first four characters and "…", so ids never reach a log.
std::string MaskIds(std::string_view text);

} // namespace devserver
