// The development server under 200 concurrent cycles of registration, takeover opening, save upload
// and download from one load client on loopback (libcurl's multi interface, all in flight at once).
// Reports requests per second and the p99 latency; any failed request or a damaged state database
// afterwards fails the run.
#include "engine/platform/HttpClient.h"
#include "tests/support/DevServer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <memory>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int CYCLES = 200;
constexpr std::size_t SAVE_SIZE = 64 * 1024;

// One simulated client. Steps 0 to 3 are registration, takeover opening, upload and download; step
// 4 means finished, shown by a null transfer. The uid stays empty until the registration reply
// arrives, and started belongs to the current request, not to the whole cycle.
struct Cycle {
    int step = 0;
    std::string uid;
    std::unique_ptr<engine::HttpTransfer> transfer;
    Clock::time_point started;
};

void BM_ServerLoad200Cycles(benchmark::State& state) {
    DevServer server;
    const std::string base = server.BaseUrl();
    const std::string pass = server.RegistrationPass();
    std::vector<uint8_t> save(SAVE_SIZE);
    // The constant seed yields the same bytes on each run. Step 3 compares the download with this
    // buffer, so it must not change while cycles are running.
    std::mt19937 random(7);
    for (auto& byte : save)
        byte = static_cast<uint8_t>(random());
    std::vector<double> latencies;
    int requests = 0;
    int errors = 0;
    double seconds = 0;

    for (auto _ : state) {
        std::vector<Cycle> cycles(CYCLES);
        // Sends the request that belongs to the cycle's step, replacing the previous transfer.
        // Past step 3 it only clears the transfer, which is how the loop below recognises a
        // finished cycle.
        auto start = [&](Cycle& cycle) {
            cycle.started = Clock::now();
            engine::HttpForm form;
            switch (cycle.step) {
            case 0:
                form.AddField("name", "noname");
                form.AddField("pass", pass);
                cycle.transfer = engine::HttpClient::Post(base + "userdata/postnewuser.php", form);
                break;
            case 1:
                form.AddField("uid", cycle.uid);
                form.AddField("flg", 1);
                form.AddField("dataVersion", 2);
                cycle.transfer = engine::HttpClient::Post(base + "userdata/postdatatakeoverid.php", form);
                break;
            case 2:
                form.AddField("uid", cycle.uid);
                form.AddFile("file", save, "sendgamedata", "application/zip");
                cycle.transfer = engine::HttpClient::Post(base + "userdata/postgamedata.php", form);
                break;
            case 3:
                cycle.transfer = engine::HttpClient::Get(base + "userdata/getgamedata.php?uid=" + cycle.uid +
                                                         "&dataVersion=2");
                break;
            default:
                cycle.transfer.reset();
            }
        };
        auto begin = Clock::now();
        for (Cycle& cycle : cycles)
            start(cycle);
        // Counts the cycles that still hold a transfer. Each one lowers it once, when start leaves
        // its transfer null.
        int running = CYCLES;
        while (running > 0) {
            engine::HttpClient::Poll();
            for (Cycle& cycle : cycles) {
                if (!cycle.transfer || !cycle.transfer->IsDone()) continue;
                // The time ends when this loop notices the finished transfer, so it includes any
                // wait behind cycles handled earlier in the same pass.
                latencies.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - cycle.started).count());
                ++requests;
                // Refers into the transfer, so it must not be used after start(cycle) replaces or
                // clears that transfer.
                const engine::HttpResult& result = cycle.transfer->Result();
                std::string body = result.Text();
                bool ok = !result.IsError();
                if (cycle.step == 0) {
                    // The reply needs 13 characters of uid, a newline at index 13 and at least one
                    // character after it, hence a size of 15 or more.
                    ok = ok && body.size() > 14 && body[13] == '\n';
                    cycle.uid = body.substr(0, 13);
                } else if (cycle.step == 1) {
                    ok = ok && body == "ok";
                } else if (cycle.step == 2) {
                    ok = ok && body == "1";
                } else {
                    ok = ok && result.body == save;
                }
                if (!ok) {
                    ++errors;
                    if (errors <= 5) {
                        std::fprintf(stderr, "step %d failed: %ld %s [%s]\n", cycle.step, result.status,
                                     result.error.c_str(), body.substr(0, 40).c_str());
                    }
                }
                ++cycle.step;
                // A failed cycle jumps to the end, because later steps depend on earlier ones. A
                // successful cycle makes four requests, so 200 of them make 800 per iteration.
                if (!ok) cycle.step = 4;
                start(cycle);
                if (!cycle.transfer) --running;
            }
        }
        // Adds up only the load phase of each iteration, which leaves the server's start and the
        // final check out of the request rate.
        seconds += std::chrono::duration<double>(Clock::now() - begin).count();
    }
    std::sort(latencies.begin(), latencies.end());
    bool intact = nlohmann::json::parse(server.Admin("check"))["intact"].get<bool>();
    state.counters["requests_per_s"] = requests / seconds;
    // Needs the sorted list. With 2400 latencies the index is 2376, which leaves 23 larger or
    // equal values above it.
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[latencies.size() * 99 / 100];
    state.counters["errors"] = errors;
    state.counters["db_intact"] = intact ? 1 : 0;
    if (errors != 0 || !intact) state.SkipWithError("errors under load or a damaged state database");
    if (server.Stop() != 0) state.SkipWithError("the server did not stop cleanly");
}

// Wall time is used because this thread's CPU time would not show the time spent by the server.
BENCHMARK(BM_ServerLoad200Cycles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
