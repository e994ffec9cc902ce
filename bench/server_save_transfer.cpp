// A save with a 4 MiB database: built and uploaded to the development server on loopback, the
// takeover opened, downloaded, checked, staged and installed. Budget: under 1 s, and a peak memory
// growth under 3x the database size, measured per side (upload; download and install) from the
// kernel's resident-set peak, reset between the sides.
#include "app/server/HttpPostGameDataHelper.h"
#include "app/takeover/SaveDataInstaller.h"
#include "data/MyDatabase.h"
#include "data/save/DataSerializer.h"
#include "data/save/UserData.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "tests/app/server/AppServerFixture.h"
#include "tests/support/DevServer.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstring>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t DB_SIZE = std::size_t{4} << 20;

// VmRSS or VmHWM of this process in KiB.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field) + 1));
    }
    return 0;
}

// Resets the peak so that one phase can be measured on its own.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// What a phase added to the resident memory at its peak.
struct PhasePeak {
    long start = 0;
    void Begin() {
        ResetPeak();
        start = StatusKiB("VmRSS:");
    }
    long GrowthKiB() const { return StatusKiB("VmHWM:") - start; }
};

engine::HttpResult Wait(std::unique_ptr<engine::HttpTransfer> transfer) {
    while (!transfer->IsDone())
        engine::HttpClient::Poll();
    return transfer->Result();
}

std::string Text(const engine::HttpResult& result) { return result.Text(); }

void BM_UploadDownloadInstall4MiB(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "save-transfer-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const fs::path root = pattern;
    engine::Paths::SetPersistentDataPath(root / "data");
    engine::Paths::SetPrivateFilesPath(root / "files");
    DevServer server;
    engine::Settings::SetForTest({{engine::Settings::SERVER_BASE_URL, server.BaseUrl()},
                                  {engine::Settings::SAVE_DATA_KEY, "0123456789abcdefghijklmnopqrstuv"},
                                  {engine::Settings::SAVE_DATA_IV, "0123456789abcdef"}});
    apptest::WriteGameDatabase(MyDatabase::GetDbFilePath(), DB_SIZE, 9);
    const std::size_t dbBytes = fs::file_size(MyDatabase::GetDbFilePath());
    const std::string base = server.BaseUrl();
    engine::HttpForm signup;
    signup.AddField("name", "noname");
    signup.AddField("pass", server.RegistrationPass());
    const std::string uid =
        Text(Wait(engine::HttpClient::Post(base + "userdata/postnewuser.php", signup))).substr(0, 13);
    UserData::SetUserId(uid);

    long uploadPeak = 0;
    long installPeak = 0;
    PhasePeak phase;
    auto flag = [&](int flg) {
        engine::HttpForm form;
        form.AddField("uid", uid);
        form.AddField("flg", flg);
        form.AddField("dataVersion", 2);
        return Text(Wait(engine::HttpClient::Post(base + "userdata/postdatatakeoverid.php", form)));
    };
    for (auto _ : state) {
        // The old device's side: its request (and the form it holds) ends before the new device's.
        phase.Begin();
        {
            std::optional<std::vector<uint8_t>> payload =
                HttpPostGameDataHelper::BuildPayload("sendgamedata", MyDatabase::GetDbFilePath());
            engine::HttpForm upload;
            upload.AddField("uid", uid);
            upload.AddFile("file", std::move(*payload), "sendgamedata", "application/zip");
            if (Text(Wait(engine::HttpClient::Post(base + "userdata/postgamedata.php", upload))) != "1") {
                state.SkipWithError("upload refused");
                break;
            }
        }
        uploadPeak = std::max(uploadPeak, phase.GrowthKiB());
        flag(1);
        phase.Begin();
        {
            engine::HttpResult download =
                Wait(engine::HttpClient::Get(base + "userdata/getgamedata.php?uid=" + uid + "&dataVersion=2",
                                             engine::HttpClient::Kind::File));
            if (download.IsError() || !SaveDataInstaller::Stage(download.body)) {
                state.SkipWithError("download not installed");
                break;
            }
        }
        SaveDataInstaller::Commit();
        installPeak = std::max(installPeak, phase.GrowthKiB());
        flag(2);
    }
    state.counters["db_MiB"] = static_cast<double>(dbBytes) / (1 << 20);
    state.counters["upload_peak_x_db"] =
        static_cast<double>(uploadPeak) * 1024.0 / static_cast<double>(dbBytes);
    state.counters["install_peak_x_db"] =
        static_cast<double>(installPeak) * 1024.0 / static_cast<double>(dbBytes);
    server.Stop();
    engine::PreferenceStore::Reset();
    DataSerializer::Reset();
    fs::remove_all(root);
}

BENCHMARK(BM_UploadDownloadInstall4MiB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
