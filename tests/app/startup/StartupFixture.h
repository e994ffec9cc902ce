#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace startuptest {

// The game from its first scene, with every service of the start-up in place, against a real HTTP
// server on loopback. The shipped database and texts are the game's own; the effects are short
// silent clips so that what plays can be read back in order.
class StartupFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::LoopbackHttpServer& Server() { return *mServer; }
    // Serves a maintenance notice: f, the link, and the server time (now).
    void ServeNotice(bool maintenance, const std::string& link = "", const std::string& versions = "[]");

    void Boot();
    // Steps until `done` holds (checked after each frame); false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 600);
    bool RunUntilScene(const std::string& scene, int limit = 600);
    // Every scene that became active since Boot, in order (each load once).
    const std::vector<std::string>& ScenesSeen() const { return mScenes; }
    std::vector<std::string> PlayedSounds() const;
    void ClearPlayedSounds();
    bool TextShown(const std::string& text) const;
    void TapText(const std::string& text);

    void StepOne();
    static void ResetSingletons();
    // A new engine (as at the next launch) over this run's player data.
    void RestartKeepingData();

private:
    std::unique_ptr<testsupport::LoopbackHttpServer> mServer;
    std::vector<std::string> mScenes;
};

} // namespace startuptest
