// HTTP requests through the frame loop against a loopback server, and the cost of the sound
// device's mixing.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AudioBackend.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MusicMixer.h"
#include "engine/platform/Wav.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/HttpManager.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class Host : public BaseBehaviour {};

class Listener : public BaseBehaviour, public HttpManagerListener {
public:
    void OnHttpGetAsciiData(const std::string& data, bool isError) override {
        done = true;
        failed = isError || data.size() != 1024;
    }
    void OnHttpGetBinaryData(const std::vector<uint8_t>&, bool) override {}
    bool done = false;
    bool failed = false;
};

// A loopback server on its own thread; /slow holds its requests until the server stops.
class Server {
public:
    Server() {
        mServer.set_keep_alive_max_count(100000);
        mServer.set_keep_alive_timeout(1);
        // Without it the reply's second write waits for a delayed ACK: 40 ms per request.
        mServer.set_tcp_nodelay(true);
        mServer.new_task_queue = [] { return new httplib::ThreadPool(32); };
        mServer.Get("/kib", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1024, 'x'), "text/plain");
        });
        mServer.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mMutex);
            mReleased.wait(lock, [this] { return mRelease; });
            res.set_content("late", "text/plain");
        });
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        {
            std::lock_guard lock(mMutex);
            mRelease = true;
        }
        mReleased.notify_all();
        mServer.stop();
        mThread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(mPort) + path;
    }

private:
    httplib::Server mServer;
    std::thread mThread;
    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mRelease = false;
    int mPort = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// 200 GETs one after the other, each started when the last one reported, with frames stepped as
// fast as they go: what one request costs in frames (the callback comes at the earliest one frame
// after the transfer finished) and in wall time.
void SequentialGets(benchmark::State& state) {
    Server server;
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Bench");
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();
    Listener& listener = engine::GameObject::Create("listener").AddComponent<Listener>();
    const std::string url = server.Url("/kib");
    for (auto _ : state) {
        std::vector<double> frames;
        std::vector<double> ms;
        int failures = 0;
        for (int i = 0; i < 200; ++i) {
            listener.done = false;
            const auto started = Clock::now();
            HttpManager::GetAsciiData(&host, url, listener);
            int n = 0;
            while (!listener.done) {
                engine.Step(1.0f / 60.0f);
                ++n;
            }
            failures += listener.failed ? 1 : 0;
            frames.push_back(n);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        }
        state.counters["median_frames_per_request"] = Median(frames);
        state.counters["median_ms_per_request"] = Median(ms);
        state.counters["failures"] = failures;
    }
}
BENCHMARK(SequentialGets)->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame's poll of the client while 20 transfers wait on the server.
void PollWithTwentyInFlight(benchmark::State& state) {
    Server server;
    std::vector<std::unique_ptr<engine::HttpTransfer>> transfers;
    for (int i = 0; i < 20; ++i)
        transfers.push_back(engine::HttpClient::Get(server.Url("/slow")));
    // Let every connection be made and every request sent first.
    for (int i = 0; i < 200; ++i) {
        engine::HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state)
        engine::HttpClient::Poll();
    state.counters["in_flight"] = engine::HttpClient::InFlight();
    transfers.clear();
}
BENCHMARK(PollWithTwentyInFlight)->Unit(benchmark::kMicrosecond);

std::vector<uint8_t> Tone(double seconds, double hz, int rate) {
    engine::WavData data;
    data.sampleRate = rate;
    data.channels = 1;
    const auto n = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < n; ++i)
        data.samples.push_back(
            static_cast<int16_t>(6000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate)));
    return engine::Wav::Encode(data);
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The SDL back-end playing 8 overlapping effects and a music track at 48 kHz, with SDL's disk
// driver writing the mix to /dev/null at the device's pace: the audio thread's share of one core
// (the main thread sleeps meanwhile).
void DeviceMixEightEffectsAndMusic(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    if (!engine::Audio::OpenDevice()) {
        state.SkipWithError("no SDL disk audio driver");
        return;
    }
    engine::AudioBackend& audio = engine::Audio::Backend();
    const auto effect = audio.LoadClip("long", Tone(3.0, 700, 48000));
    const auto track = audio.LoadTrack("bgm", Tone(1.0, 330, 32000), Tone(4.0, 440, 32000));
    audio.PlayTrack(track, 0.5f);
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i)
            audio.PlayEffect(effect, 0.8f);
        const double cpu0 = ProcessCpuSeconds();
        const auto wall0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        const double cpu = ProcessCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    }
    engine::Audio::UseNull();
}
BENCHMARK(DeviceMixEightEffectsAndMusic)->Iterations(2)->Unit(benchmark::kMillisecond);

// The music part of the callback alone: one 1024-frame buffer during a cross-fade (two tracks),
// against the 21.3 ms that buffer lasts at 48 kHz.
void MusicMixerBuffer(benchmark::State& state) {
    engine::MusicMixer mixer;
    engine::MusicMixer::TrackPcm a{std::vector<int16_t>(2 * 48000, 1000),
                                   std::vector<int16_t>(2 * 96000, 2000)};
    engine::MusicMixer::TrackPcm b = a;
    mixer.Play(mixer.AddTrack(std::move(a)), 0);
    mixer.Play(mixer.AddTrack(std::move(b)), 48000 * 1000);
    std::vector<int16_t> buffer(2 * 1024);
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), int16_t{0});
        mixer.Mix(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(MusicMixerBuffer)->Unit(benchmark::kMicrosecond);

} // namespace
