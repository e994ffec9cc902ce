/*
 * Lets tests run the game's server requests against a development server of their own, and
 * supplies databases, save files and folder snapshots to check the results with. A test starts a
 * request on the host component, steps frames until a report arrives, then compares the report,
 * the server's request log or the files on disk. Replies can be replaced beforehand through
 * Inject. The server has to be started before the settings are applied, because they take its
 * address and registration pass.
 */
#pragma once

#include "data/MyDatabase.h"
#include "data/save/CryptoUtil.h"
#include "data/save/GZip.h"
#include "data/save/DataSerializer.h"
#include "data/save/UserData.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/player/QuestClearTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/player/TotalOptionTransactionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "foundation/BaseBehaviour.h"
#include "tests/support/DevServer.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>

namespace apptest {

// Adds nothing to BaseBehaviour: the fixture just needs a concrete component to attach to an
// object.
class Host : public BaseBehaviour {};

// Draws from the random device, so the text differs from call to call and cannot be reproduced by
// a seed. The alphabet must not be empty, since its size is the divisor.
inline std::string RandomText(std::size_t count, std::string_view alphabet) {
    std::random_device device;
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(alphabet[device() % alphabet.size()]);
    return text;
}

// A working database of the game's player tables, padded with a blob table to about `size` bytes.
inline void WriteGameDatabase(const std::filesystem::path& file, std::size_t size = 0, int level = 7) {
    // Starting without the old file keeps the CREATE TABLE statements from meeting tables of an
    // earlier call.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file.parent_path());
    // SQLite takes a file of zero length as a new, empty database.
    std::ofstream(file, std::ios::binary).flush();
    SqliteDatabase db(file);
    for (const std::string& sql :
         {DungeonClearTransactionData::Schema().CreateTableSql(),
          EquipItemTransactionData::Schema().CreateTableSql(),
          ExpandableItemTransactionData::Schema().CreateTableSql(),
          GameTransactionData::Schema().CreateTableSql(), ItemChipTransactionData::Schema().CreateTableSql(),
          MemberTransactionData::Schema().CreateTableSql(), NpcTransactionData::Schema().CreateTableSql(),
          PassiveSkillTransactionData::Schema().CreateTableSql(),
          QuestClearTransactionData::Schema().CreateTableSql(),
          QuestTransactionData::Schema().CreateTableSql(),
          SkillChipTransactionData::Schema().CreateTableSql(),
          TotalOptionTransactionData::Schema().CreateTableSql()}) {
        db.ExecuteNonQuery(sql);
    }
    db.ExecuteNonQuery("CREATE TABLE Padding (id INTEGER PRIMARY KEY, data TEXT)");
    // Holds the level, so a test can tell which of several written databases it is looking at.
    db.ExecuteNonQuery("CREATE TABLE Marker (level INTEGER)");
    db.ExecuteNonQuery("INSERT INTO Marker (level) VALUES (?)", {DbParam(level)});
    // Seeding with the level makes the padding repeatable: the same level and size give the same
    // text, and another level gives different text.
    std::mt19937 random(static_cast<unsigned>(level));
    // Rows are written in whole chunks of 65536 characters, so the size is rounded up: 100000
    // gives two rows with 131072 characters, and 0 gives none.
    for (std::size_t written = 0; written < size; written += 64 * 1024) {
        // Random picks from 64 characters carry 6 bits per byte, so compression can take off only
        // about a quarter and a large database stays large when packed.
        static constexpr std::string_view ALPHABET =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string chunk(64 * 1024, ' ');
        for (char& c : chunk)
            c = ALPHABET[random() % ALPHABET.size()];
        db.ExecuteNonQuery("INSERT INTO Padding (data) VALUES (?)", {DbParam(std::move(chunk))});
    }
}

// Every file below the folders, by relative path, with its bytes: what "nothing changed" compares.
inline std::map<std::string, std::vector<uint8_t>> Snapshot(const std::vector<std::filesystem::path>& roots) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::filesystem::path& root : roots) {
        // A folder that does not exist counts as empty, because iterating over it would throw.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            // Keys begin with the root as it was passed in, so files of the same name under two
            // roots stay apart. A file that cannot be read is kept with no bytes, so its presence
            // still counts in a comparison.
            files[entry.path().string()] =
                engine::Files::ReadAllBytes(entry.path()).value_or(std::vector<uint8_t>{});
        }
    }
    return files;
}

// Writes two digits for each byte, high half first, so 0x0A becomes "0a" and the leading zero is
// kept.
inline std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text.push_back(DIGITS[byte >> 4]);
        text.push_back(DIGITS[byte & 15]);
    }
    return text;
}

// A save file as the serializer lays one out, under the deployment key: the flags byte 3 and the
// box, compressed and then encrypted.
inline std::vector<uint8_t> SaveFileBytes(const std::vector<uint8_t>& serializedBox) {
    // Key and IV come from the current settings, so ApplySettings has to run before this, and the
    // bytes can be read back only under the same pair.
    std::vector<uint8_t> bytes = CryptoUtil::Encrypt(
        GZip::Compress(serializedBox), engine::Settings::SaveDataKey(), engine::Settings::SaveDataIv());
    // The flags byte is put in front after encryption, so it stays readable without the key.
    bytes.insert(bytes.begin(), 3);
    return bytes;
}

// The game with its deployment settings pointed at a development server of its own, fresh data and
// files folders, and a host component to run requests on.
class AppServerFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::PreferenceStore::Reset();
        DataSerializer::Reset();
        engine::Files::SetDurableWrites(false);
        // Each test gets a new server, so logged requests and injected replies do not carry over.
        mServer = std::make_unique<DevServer>();
        ApplySettings();
        engine::SceneManager::CreateEmptyScene("Test");
        mHost = &engine::GameObject::Create("host").AddComponent<Host>();
    }

    // The tables are closed first and the engine fixture goes last, since Env() and its folders
    // come from there. The settings are reset before the server stops, so they do not go on
    // pointing at it.
    void TearDown() override {
        MyDatabase::Instance().CloseTables();
        DataSerializer::Reset();
        engine::PreferenceStore::Reset();
        engine::Settings::Reset();
        mServer.reset();
        EngineFixture::TearDown();
    }

    void ApplySettings() {
        // Static, so the pair is drawn once per run and a save written under it can still be
        // decrypted after the settings are applied again. The server's address and pass are read
        // anew on each call.
        static const std::string KEY = RandomText(32, "abcdefghijklmnopqrstuvwxyz0123456789");
        static const std::string IV = RandomText(16, "abcdefghijklmnopqrstuvwxyz0123456789");
        engine::Settings::SetForTest({{engine::Settings::SERVER_BASE_URL, mServer->BaseUrl()},
                                      {engine::Settings::SAVE_DATA_KEY, KEY},
                                      {engine::Settings::SAVE_DATA_IV, IV},
                                      {engine::Settings::REGISTRATION_PASS, mServer->RegistrationPass()}});
    }

    // Frames with a little real time each, until `done` holds.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        // The condition is tested before each frame and once more after the loop, so it should
        // have no side effects. If it already holds, no frame runs. With the default limit the
        // wait lasts at least 5 seconds before it fails.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            // The reply comes from a server working in real time, so frames alone would use up the
            // limit before it arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(done());
    }
    // Enough frames for any late or second report to show.
    void Settle() {
        // Thirty frames of at least 2 ms each make 60 ms or more of real time.
        for (int i = 0; i < 30; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }

    // Runs until a report is in `heard`, then a little longer so a second one would show, and
    // takes what was heard.
    std::vector<std::string> TakeHeard(std::vector<std::string>& heard) {
        // When nothing arrives in time this has already recorded a failure, and the caller then
        // gets an empty list.
        StepUntil([&] { return !heard.empty(); });
        Settle();
        // Leaves the list empty, so the next call waits for a new report and not for the old one.
        return std::exchange(heard, {});
    }

    // The next request to `path` answers `body` with `status` instead of its own reply.
    void Inject(const std::string& path, const std::string& body, int status = 200, int times = 1) {
        mServer->Admin(
            "inject",
            nlohmann::json{
                {"path", path}, {"kind", "body"}, {"body", body}, {"status", status}, {"times", times}}
                .dump());
    }
    void InjectBytes(const std::string& path, const std::vector<uint8_t>& bytes, int status = 200) {
        // Sends the bytes as hex because a JSON string must be valid UTF-8, and dump() throws on
        // arbitrary binary data.
        mServer->Admin(
            "inject",
            nlohmann::json{{"path", path}, {"kind", "body"}, {"hex", Hex(bytes)}, {"status", status}}.dump());
    }
    std::map<std::string, std::vector<uint8_t>> Files() {
        return Snapshot({Env().DataDir(), Env().FilesDir()});
    }
    // Lists what the server has logged, so a test can check which requests were sent as well as
    // what came back. A reply that is not JSON makes parse throw.
    nlohmann::json Requests() const { return nlohmann::json::parse(mServer->Admin("requests")); }

    // Creates the user by asking the server directly, without going through the game's own code.
    std::string Register() {
        DevServer::Reply reply = mServer->Request("POST", "/userdata/postnewuser.php",
                                                  "name=noname&pass=" + mServer->RegistrationPass(),
                                                  "application/x-www-form-urlencoded");
        // The tests look only at the requests the game makes.
        mServer->Admin("clear");
        // Keeps the first 13 characters of the reply. A shorter body comes back whole, with no
        // check here.
        return reply.body.substr(0, 13);
    }

    std::unique_ptr<DevServer> mServer;
    // Points at a component in the test scene and does not own it.
    Host* mHost = nullptr;
};

} // namespace apptest
