/*
 * Measures how fast battle frames run and how much the battle writes to the database for each
 * floor passed. The set-up prepares a temporary data directory, writes the player's rows, installs
 * the fixed random source and loads the scene. The timed loop then steps and draws frames until
 * the controller has changed floor often enough, and the totals become counters. Tables,
 * preferences and the directory are cleaned up at the end, in that order.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "battle/BattleComponents.h"
#include "battle/BattleCtr.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/image/Bitmap.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/TextManager.h"
#include "menu/base/BattleHandOff.h"
#include "model/combat/CharaStatusHolder.h"

namespace {

namespace fs = std::filesystem;

// Reproducible draws: the same fights on every run.
class XorShiftRandom : public engine::RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        // The upper bound is excluded: for 3 and 8 the remainder is 0 to 4 and the result 3 to 7.
        // maxExclusive must be greater than minInclusive, because their difference is the divisor.
        return minInclusive + static_cast<int>(Next() % static_cast<uint64_t>(maxExclusive - minInclusive));
    }
    // The shift keeps the top 24 bits, which a float holds exactly, so the result is at least 0
    // and stays below 1.
    float Value() override { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

private:
    uint64_t Next() {
        // Range and Value share this one sequence, so an added or dropped draw changes all later
        // ones. The state must not be zero, as shifts and xors would keep it zero.
        mState ^= mState << 13;
        mState ^= mState >> 7;
        mState ^= mState << 17;
        return mState;
    }
    uint64_t mState = 0x9e3779b97f4a7c15ull;
};

// Bytes this process has handed to write(2) so far (the database file and its journal).
int64_t WrittenBytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    int64_t value = 0;
    // Each line is a name with its colon and a number, so the two reads take one line at a time.
    // If the file cannot be opened, the loop does not run and the result is 0.
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return 0;
}

// The shipped "Battle" scene over a copy of the shipped game data: a level-60 player (without the
// start-up weeks' infinite stamina, so every fight is charged) fights the first stage lap after lap. Every frame is one beat (0.1 s of game time), so
// the fights run as fast as frames go; each frame is updated and drawn.
void BM_ThousandFloors(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    const fs::path dir = fs::temp_directory_path() / "battle-floors-bench";
    // Clears what an interrupted run may have left, so the database copy below starts in an empty
    // directory.
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::PreferenceStore::Reset();
    engine::PreferenceStore::SetFile(dir / "preferences.json");
    UserData::SetUserId("bench");
    fs::copy_file(SqliteDatabase::ShippedFilePath(MyDatabase::DB_NAME), dir / "gamedata.db");
    MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(dir / "gamedata.db"));
    SqliteDatabase& db = *MyDatabase::Instance().GetDb();
    GameTransactionData game;
    game.id = GameTransactionTable::GAME_ROW_ID;
    game.level = 60;
    game.stamina = 1'000'000;
    game.totalPlayTime = "0";
    db.ExecuteNonQuery(GameTransactionData::Schema().ReplaceSql(),
                       GameTransactionData::Schema().Values(game));
    // Six rows with consecutive ids, from DB_EX_ITEM_ID_FIRE to DB_EX_ITEM_ID_FIRE + 5.
    for (int i = 0; i < 6; ++i) {
        const ExpandableItemTransactionData stock(Define::DB_EX_ITEM_ID_FIRE + i, 100);
        db.ExecuteNonQuery(ExpandableItemTransactionData::Schema().ReplaceSql(),
                           ExpandableItemTransactionData::Schema().Values(stock));
    }
    // Stage 2 open already: the first clear of stage 1 releases nothing, so the fight stays on
    // stage 1 instead of moving on to ever harder stages until the party falls.
    db.ExecuteNonQuery("UPDATE DungeonClearTransaction SET releaseFlg = 1 WHERE dungeonId = 2;");
    engine::Random::SetSource(std::make_unique<XorShiftRandom>());
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    engine::UiTree::EnsureWidgetsRegistered();
    RegisterBattleComponents();
    engine::Engine engine;
    engine::SceneManager::CreateEmptyScene("Boot");
    engine::GameObject::Create("AudioManager").AddComponent<AudioManager>();
    engine::GameObject::Create("FadeManager").AddComponent<FadeManager>();
    CharaStatusHolder::Init();
    FooterMaterialHolder::Init();
    // The stage is handed over before the scene that fights it is loaded.
    BattleHandOff::SetStage(
        *MyDatabase::Instance().GetDungeonClearTransactionTable()->SelectFromPrimaryKey(1));
    engine::SceneManager::LoadScene("Battle");
    engine::Bitmap frame(engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT);
    constexpr float BEAT = 0.1f;
    // These two frames run before the timed loop, so the scene's first steps are not part of the
    // result, and the controller is looked up only after them.
    engine.Step(BEAT);
    engine.Step(BEAT);
    auto* ctr = engine::UiHarness::Get("Canvas/NormalCtr").GetComponentOf<BattleCtr>();

    constexpr int FLOORS = 1000;
    int64_t frames = 0;
    int64_t floors = 0;
    double seconds = 0.0;
    int64_t statements = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        // Both counters run for the whole process, so the set-up's writes are excluded by taking
        // differences.
        const int64_t statements0 = SqliteDatabase::WriteStatementCount();
        const int64_t bytes0 = WrittenBytes();
        int passed = 0;
        int lastFloor = ctr->GetNowFloor();
        const auto start = std::chrono::steady_clock::now();
        while (passed < FLOORS) {
            engine.Step(BEAT);
            engine::UiRenderer::Render(frame);
            ++frames;
            // A change in either direction counts, so going back from a stage's last floor to its
            // first is a pass too. A frame adds at most one.
            if (ctr->GetNowFloor() != lastFloor) {
                lastFloor = ctr->GetNowFloor();
                ++passed;
            }
            if (ctr->IsPartyGameOver()) {
                state.SkipWithError("the party fell");
                // Leaves only the inner loop; the totals of the shortened run are still added
                // below, while the benchmark is reported as failed.
                break;
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        floors += passed;
        statements += SqliteDatabase::WriteStatementCount() - statements0;
        bytes += WrittenBytes() - bytes0;
    }
    state.counters["fps"] = static_cast<double>(frames) / seconds;
    // A frame is 0.1 s of game time, so 25 frames per floor would mean 2.5 s of play.
    state.counters["frames_per_floor"] = static_cast<double>(frames) / static_cast<double>(floors);
    state.counters["statements_per_floor"] = static_cast<double>(statements) / static_cast<double>(floors);
    state.counters["bytes_per_floor"] = static_cast<double>(bytes) / static_cast<double>(floors);
    // The database is closed before its directory is deleted.
    MyDatabase::Instance().CloseTables();
    engine::PreferenceStore::Reset();
    fs::remove_all(dir);
}

} // namespace

// One iteration already covers 1000 floors, so the count is fixed instead of being left to the
// library.
BENCHMARK(BM_ThousandFloors)->Iterations(1)->Unit(benchmark::kSecond);
