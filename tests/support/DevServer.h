#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The development game server run as a real child process on a free loopback port, for tests.
// Each instance writes a config.json with fresh test values into its state folder (unless one is
// there already, so a restart over the same folder keeps it) and stops the server when it goes.
class DevServer {
public:
    struct Reply {
        int status = 0;
        std::string body;
    };

    // An empty stateDir makes a temporary folder that is removed with the server.
    explicit DevServer(std::filesystem::path stateDir = {}, std::string_view extraConfigJson = "{}");
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int Port() const { return mPort; }
    // "http://127.0.0.1:PORT/", the server base address the game is configured with.
    std::string BaseUrl() const;
    const std::filesystem::path& StateDir() const { return mStateDir; }
    // The registration pass in this server's config.json.
    std::string RegistrationPass() const;

    // SIGTERM and wait; the exit status (0 for a clean stop). Idempotent.
    int Stop();
    // SIGKILL and wait.
    void Kill();
    // Everything the server wrote to its log so far.
    std::string Log() const;

    // One HTTP/1.1 request on a fresh connection.
    Reply Request(std::string_view method, std::string_view target, std::string_view body = {},
                  std::string_view contentType = {}) const;
    // A test control below the admin prefix with a JSON body; throws unless it answers 200.
    std::string Admin(std::string_view name, std::string_view json = "{}") const;

    // The built server program.
    static std::filesystem::path Program();

private:
    void Start();

    std::filesystem::path mStateDir;
    bool mOwnsStateDir = false;
    int mPid = -1;
    int mPort = 0;
    int mExitStatus = -1;
};
