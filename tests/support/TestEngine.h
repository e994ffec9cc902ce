#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A fresh engine with temporary asset, data and files directories, a captured log and a frame pump
// with exact frame durations. Asset lookups search the temporary assets folder first and then the
// shipped assets, so a test can add or shadow single files.
class TestEngine {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    engine::Engine& Engine() { return *mEngine; }

    // One frame each; dt is scaled by the time scale, the unscaled duration is dt as given.
    void Step(float dt = FRAME);
    void Step(float dt, float unscaledDt);
    void StepFrames(int frames, float dt = FRAME);

    const std::filesystem::path& Root() const { return mRoot; }
    std::filesystem::path AssetsDir() const { return mRoot / "assets"; }
    std::filesystem::path DataDir() const { return mRoot / "data"; }
    std::filesystem::path FilesDir() const { return mRoot / "files"; }
    // Writes assets/<relativePath> (with its extension, e.g. "Prefabs/Dialog.json").
    void WriteAsset(std::string_view relativePath, std::string_view text) const;

    const std::vector<engine::LogEntry>& Logs() const { return mLogs; }
    std::vector<engine::LogEntry> LogsOf(engine::LogKind kind) const;
    int CountOf(engine::LogKind kind) const;
    void ClearLogs();

private:
    std::filesystem::path mRoot;
    std::mutex mLogMutex; // log entries may come from worker threads
    std::vector<engine::LogEntry> mLogs;
    int mLogToken = 0;
    std::unique_ptr<engine::Engine> mEngine;
};

} // namespace testsupport
