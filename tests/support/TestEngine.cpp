/*
 * Gives a test its own engine on top of process-wide settings for paths, file durability and the
 * log console. The constructor changes these settings before it builds the engine, and the
 * destructor puts them back after the engine is gone. Because they are shared, two overlapping
 * instances would undo each other's setup.
 */
#include "tests/support/TestEngine.h"

#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace testsupport {
namespace {

// The process id keeps parallel test runs apart and the counter separates instances within one
// run. create_directory returns false for a folder that already exists, so a leftover one just
// moves on to the next number.
std::filesystem::path MakeTempRoot() {
    static std::atomic<int> counter{0};
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::filesystem::path candidate =
            base / ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
    throw engine::IoError("cannot create a temporary test directory");
}

} // namespace

TestEngine::TestEngine() : mRoot(MakeTempRoot()) {
    std::filesystem::create_directories(AssetsDir());
    std::filesystem::create_directories(DataDir());
    std::filesystem::create_directories(FilesDir());
    // Reset comes before AssetRoots is read, so roots set by an earlier test are not carried over
    // behind the temporary folder.
    engine::Paths::Reset();
    std::vector<std::filesystem::path> roots{AssetsDir()};
    for (const auto& shipped : engine::Paths::AssetRoots())
        roots.push_back(shipped);
    engine::Paths::SetAssetRoots(roots);
    engine::Paths::SetPersistentDataPath(DataDir());
    engine::Paths::SetPrivateFilesPath(FilesDir());
    // Replaces stay atomic; only the flush to disk is skipped, which keeps the suite fast.
    engine::Files::SetDurableWrites(false);
    engine::Debug::SetConsoleEcho(false);
    // Subscribed before the engine exists, so that entries logged during its construction are
    // captured too.
    mLogToken = engine::Debug::Subscribe([this](const engine::LogEntry& e) {
        std::lock_guard lock(mLogMutex);
        mLogs.push_back(e);
    });
    mEngine = std::make_unique<engine::Engine>();
}

TestEngine::~TestEngine() {
    // The engine goes first, while its paths and the log subscription are still in place.
    mEngine.reset();
    engine::Debug::Unsubscribe(mLogToken);
    engine::Debug::SetConsoleEcho(true);
    engine::Files::SetDurableWrites(true);
    engine::Paths::Reset();
    // The error_code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(mRoot, ec);
}

void TestEngine::Step(float dt) { mEngine->Step(dt); }

void TestEngine::Step(float dt, float unscaledDt) { mEngine->Step(dt, unscaledDt); }

void TestEngine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        mEngine->Step(dt);
}

void TestEngine::WriteAsset(std::string_view relativePath, std::string_view text) const {
    std::filesystem::path file = AssetsDir() / std::filesystem::path(std::string(relativePath));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw engine::IoError("cannot write test asset " + file.string());
}

void TestEngine::ClearLogs() {
    std::lock_guard lock(mLogMutex);
    mLogs.clear();
}

std::vector<engine::LogEntry> TestEngine::LogsOf(engine::LogKind kind) const {
    std::vector<engine::LogEntry> out;
    for (const auto& e : mLogs) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

int TestEngine::CountOf(engine::LogKind kind) const {
    int n = 0;
    for (const auto& e : mLogs)
        n += e.kind == kind ? 1 : 0;
    return n;
}

} // namespace testsupport
