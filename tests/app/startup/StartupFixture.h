#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/DevServer.h"

namespace startuptest {

// The game from its first scene, with every service of the start-up in place, against the
// development game server started on a free loopback port. The shipped database and texts are the game's own; the effects are short
// silent clips so that what plays can be read back in order.
class StartupFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // One server for the whole program, stopped at its exit: a server stops only once its idle
    // connections have timed out, which would otherwise cost every case seconds.
    static void SetUpTestSuite();

    DevServer& Server() { return *sServer; }
    // The server's maintenance notice from now on: the flag, the link and the restricted versions.
    void ServeNotice(bool maintenance, const std::string& link = "", const std::string& versions = "[]");
    // The next `times` requests of `path` (0: all) get an HTTP error status.
    void FailRequests(const std::string& path, int times = 0);
    // How many requests of `path` the server received.
    int CountOf(const std::string& path) const;

    void Boot();
    // Steps until `done` holds (checked after each frame); false after `limit` frames, or, without
    // a limit, after 20 s of wall time (replies from the server come when a loaded machine lets them).
    static constexpr int UNTIL_SERVER = -1;
    bool RunUntil(const std::function<bool()>& done, int limit = UNTIL_SERVER);
    bool RunUntilScene(const std::string& scene, int limit = UNTIL_SERVER);
    // Every scene that became active since Boot, in order (each load once).
    const std::vector<std::string>& ScenesSeen() const { return mScenes; }
    std::vector<std::string> PlayedSounds() const;
    // Loaded effects, oldest load first.
    std::vector<std::string> LoadedSounds() const;
    float LastSoundVolume() const;
    void ClearPlayedSounds();
    bool TextShown(const std::string& text) const;
    void TapText(const std::string& text);

    void StepOne();
    static void ResetSingletons();
    // A new engine (as at the next launch) over this run's player data.
    void RestartKeepingData();

private:
    inline static std::unique_ptr<DevServer> sServer;
    std::vector<std::string> mScenes;
};

} // namespace startuptest
