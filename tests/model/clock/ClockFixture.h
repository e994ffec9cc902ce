#pragma once

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/master/GameDataSchemas.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Stopwatch.h"
#include "foundation/TextManager.h"
#include "model/clock/ClockNoticeSource.h"
#include "model/clock/TimeManager.h"
#include "tests/data/TempDir.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace clocktest {

// Scripted draws that also record the range each draw was asked over, so a test can pin both
// what was drawn and from how many.
class RecordingRandom : public engine::RandomSource {
public:
    RecordingRandom& Push(int value) {
        mQueue.push_back(value);
        return *this;
    }
    int Range(int minInclusive, int maxExclusive) override {
        mAsked.push_back(maxExclusive - minInclusive);
        if (mQueue.empty()) {
            throw engine::RandomScriptError("no draw queued for a range of " + std::to_string(mAsked.back()));
        }
        const int value = mQueue.front();
        mQueue.pop_front();
        if (value < 0 || value >= maxExclusive - minInclusive) {
            throw engine::RandomScriptError("queued " + std::to_string(value) + " outside a range of " +
                                            std::to_string(mAsked.back()));
        }
        return minInclusive + value;
    }
    float Value() override { throw engine::RandomScriptError("no float draws expected"); }

    std::deque<int> mQueue;
    std::vector<int> mAsked;
};

// Notices the test hands out, requests it can answer, dialogs it can read.
class FakeNoticeSource : public ClockNoticeSource {
public:
    std::optional<MaintenanceInfo> TakeKeptNotice() override { return std::exchange(mKept, std::nullopt); }
    void Request(TimeManager& clock) override {
        ++mRequests;
        mListener = &clock;
    }
    void ShowMaintenanceDialog(const MaintenanceInfo& data) override { mDialogs.push_back(data); }

    std::optional<MaintenanceInfo> mKept;
    int mRequests = 0;
    TimeManager* mListener = nullptr;
    std::vector<MaintenanceInfo> mDialogs;
};

// A game database with every table, opened as the game's, a scripted random source, a fake
// stopwatch that the frame pump advances, the preferences in a temporary file and a player with
// a user id. Stamina listeners are components, as the play scenes' headers are.
class ClockTest : public testsupport::EngineFixture {
protected:
    class StaminaProbe : public engine::Component, public TimeManagerEventListener {
    public:
        void OnStaminaChange(int nowStamina) override { mSeen.push_back(nowStamina); }
        std::vector<int> mSeen;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        engine::PreferenceStore::Reset();
        engine::PreferenceStore::SetFile(mDir / "preferences.json");
        UserData::SetUserId("player-1");
        const std::filesystem::path file = mDir / "gamedata.db";
        std::filesystem::copy_file(DatabaseTemplate(), file);
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(file));
        TextManager::Reset();
        auto random = std::make_unique<RecordingRandom>();
        mRandom = random.get();
        engine::Random::SetSource(std::move(random));
        engine::Stopwatch::SetSource([this] { return mRealTime; });
        TimeManager::SetNoticeSource(&mNotices);

        GameTransactionData game;
        game.id = GameTransactionTable::GAME_ROW_ID;
        game.level = 1;
        game.stamina = 500;
        game.totalPlayTime = "0";
        Insert(game);
    }

    void TearDown() override {
        TimeManager::SetNoticeSource(nullptr);
        EngineFixture::TearDown();
        engine::Stopwatch::UseSystemSource();
        engine::Random::UseDefaultSource();
        engine::Application::Reset();
        MyDatabase::Instance().CloseTables();
        engine::PreferenceStore::Reset();
    }

    // The file each test starts from: every table of the game, empty.
    virtual std::filesystem::path DatabaseTemplate() const { return EmptyTablesFile(); }

    static const std::filesystem::path& EmptyTablesFile() {
        static TempDir sDir;
        static const std::filesystem::path sPath = [] {
            std::filesystem::path path = sDir.EmptyDatabase("tables.db");
            SqliteDatabase db(path);
            for (const TableSchemaBase* schema : GameDataSchemas()) {
                db.ExecuteNonQuery(schema->CreateTableSql());
            }
            return path;
        }();
        return sPath;
    }

    static SqliteDatabase& Db() { return *MyDatabase::Instance().GetDb(); }

    template <class T>
    static void Insert(const T& record) {
        Db().ExecuteNonQuery(T::Schema().ReplaceSql(), T::Schema().Values(record));
    }

    // The stored game-state row, read past the shared record.
    static GameTransactionData StoredGame() {
        DataTable table = Db().ExecuteQuery("SELECT * FROM GameTransaction WHERE id = 1;");
        GameTransactionData data;
        data.PutData(table[0]);
        return data;
    }

    // The shared record, as the clock changes it; it is re-read from the file when asked to.
    static GameTransactionData& Game() { return MyDatabase::Instance().GetGameTransactionTable()->GetData(); }

    TimeManager& MakeClock() { return engine::GameObject::Create("TimeManager").AddComponent<TimeManager>(); }

    // The clock started and answered with the server time `now`.
    TimeManager& RunningClock(const std::string& now) {
        TimeManager& clock = MakeClock();
        clock.StartManager();
        Answer(now);
        return clock;
    }

    void Answer(const std::string& date) {
        MaintenanceInfo notice;
        notice.d = date;
        ASSERT_NE(mNotices.mListener, nullptr) << "no request was made";
        mNotices.mListener->OnFinishGetJsonData(notice);
    }

    // One frame of dt seconds (scaled by the time scale) and realDt real seconds, the stopwatch
    // moving with real time.
    void Tick(float dt, float realDt) {
        mRealTime += std::chrono::nanoseconds(static_cast<int64_t>(std::llround(realDt * 1e9)));
        Step(dt, realDt);
    }
    void Run(float seconds, float dt = 0.25f) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
            Tick(dt, dt);
        }
    }

    TempDir mDir;
    RecordingRandom* mRandom = nullptr;
    FakeNoticeSource mNotices;
    std::chrono::nanoseconds mRealTime{1'000'000'000};
};

} // namespace clocktest
