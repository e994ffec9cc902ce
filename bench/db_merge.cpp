/*
 * Measures how long a large player's database takes to move to a new version, as a whole and in
 * its longest frame. The old database is built once; each pass copies it into fresh folders,
 * starts a StartWorld on them and steps it until the host reports the end. The last event then has
 * to confirm the merge, otherwise the benchmark stops with an error.
 */
#include "tests/data/start/StartFixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace dbstart;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// On the ordinary disk, with every flush SQLite and the atomic replaces make, as on a device.
class DiskDir {
public:
    DiskDir() {
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer, and
        // the string holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "db-merge-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        mPath = pattern;
    }
    ~DiskDir() {
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(mPath, ignored);
    }
    const fs::path& Path() const { return mPath; }

private:
    fs::path mPath;
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// DB_MERGE_FRAMES=1 in the environment prints the length of every frame.
// An update from version 3 to 4 of a player with 5,000 equipment, 2,000 members, 2,000 skill
// chips and a count of every stackable item: Init (frame 0) and every frame up to the end.
void BM_MergeLargePlayer(benchmark::State& state) {
    DiskDir dir;
    // Kept beside the data and assets folders, so clearing those leaves it untouched for the next
    // pass.
    const fs::path source = dir.Path() / "player.db";
    MakeOldDatabase(source, GameShippedDatabase(), MakePlayerRows(5000, 2000, 2000));
    double longestFrame = 0.0;
    double longestTotal = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir.Path() / "data");
        fs::remove_all(dir.Path() / "assets");
        Ship(dir.Path(), GameShippedDatabase(), 4);
        fs::create_directories(dir.Path() / "data");
        fs::copy_file(source, dir.Path() / "data" / "gamedata.db");
        SetPreferences(dir.Path() / "data", 3, false);
        state.ResumeTiming();

        StartWorld world(dir.Path());
        // The counters start here, after the world is constructed. The benchmark's own time also
        // includes its construction and destruction.
        Clock::time_point begin = Clock::now();
        world.Init();
        double frameMax = Milliseconds(Clock::now() - begin);
        if (std::getenv("DB_MERGE_FRAMES") != nullptr) {
            std::fprintf(stderr, "frame 0 %.1f ms\n", frameMax);
        }
        // The limit of 200 frames ends a merge that never finishes; the event check below then
        // reports it.
        while (!world.Host().Finished() && world.Frame() < 200) {
            Clock::time_point frameBegin = Clock::now();
            world.Step();
            // Taken before the optional print, so printing does not lengthen this frame's figure,
            // though it does add to the total.
            frameMax = std::max(frameMax, Milliseconds(Clock::now() - frameBegin));
            if (std::getenv("DB_MERGE_FRAMES") != nullptr) {
                std::fprintf(stderr, "frame %d %.1f ms\n", world.Frame(),
                             Milliseconds(Clock::now() - frameBegin));
            }
        }
        double total = Milliseconds(Clock::now() - begin);
        // Searching backwards from position 0 makes this a prefix test. The empty check must come
        // first, because back() needs at least one element.
        if (world.Host().mEvents.empty() || world.Host().mEvents.back().rfind("init 3 4", 0) != 0) {
            state.SkipWithError("the merge did not finish");
            break;
        }
        longestFrame = std::max(longestFrame, frameMax);
        longestTotal = std::max(longestTotal, total);
        // The count from the latest pass, whereas the two times are the worst of all passes.
        frames = world.Frame();
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["whole_merge_ms"] = longestTotal;
    state.counters["frames"] = frames;
}

BENCHMARK(BM_MergeLargePlayer)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
