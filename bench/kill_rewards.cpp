/*
 * Times the granting of a kill's rewards, and an auto-sold drop, against a database built from the
 * game's own data rows in a temporary folder. Random draws come from a script, so each iteration
 * takes the same branches and does comparable work. ShippedWorld opens the database and installs
 * the scripted source. ScriptKill then has to queue the draws before each grant, in the order in
 * which the reward code asks for them. The world works through process-wide state (the open
 * database, the footer holder, the random source), so its destructor puts that back for the next
 * benchmark.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/rewards/KillDrops.h"
#include "battle/rewards/KillRewards.h"
#include "battle/rewards/KillRewardHost.h"
#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/platform/Random.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "model/growth/LevelManager.h"
#include "tools/gamedata/GameDataBuilder.h"
#include "tools/gamedata/GameDataSource.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the battle screen: nothing is drawn, but each value still goes through
// DoNotOptimize, so the work of computing it stays in the measurement.
class QuietHost : public KillRewardHost {
public:
    // The count comes from the game's own calculation with a base of 10, so its cost is part of
    // the timing.
    int GetDropNum(const Status& partyStatus) override { return KillDrops::GetDropNum(10, partyStatus); }
    void ShowDropAnimation(ResourceManager::SpritePtr sprite, int type) override {
        benchmark::DoNotOptimize(sprite);
        benchmark::DoNotOptimize(type);
    }
    void ShowToast(std::string text, std::string, int) override { benchmark::DoNotOptimize(text); }
    void OnPlayerLevelUp(int level) override { benchmark::DoNotOptimize(level); }
    void SetHeaderExp(int64_t exp, int64_t next) override {
        benchmark::DoNotOptimize(exp);
        benchmark::DoNotOptimize(next);
    }
};

// The shipped database built from the reviewable rows into a temporary folder and opened as the
// game's, with the element counts held by the footer holder.
class ShippedWorld {
public:
    ShippedWorld() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable
        // string; afterwards it holds the name of the created folder.
        std::string pattern = (fs::temp_directory_path() / "kill-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        mDir = pattern;
        GameDataBuilder::BuildDatabase(
            GameDataSource::LoadDirectory(fs::path(GAME_SOURCE_DIR) / "assets" / "gamedata"),
            mDir / "gamedata.db");
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(mDir / "gamedata.db"));
        MyDatabase::Require<ExpandableItemTransactionTable>().InitCache();
        // The holder is a process-wide singleton, so counts from an earlier benchmark's world are
        // cleared before it is set up on this database.
        FooterMaterialHolder::Instance().Reset();
        FooterMaterialHolder::Init();
        mScript = &engine::Random::UseScripted();
        // The scripted drop resolves to this row, and FillEquipList copies it. at(0) throws when
        // class 1 has no row, so the setup stops there instead of timing a different drop.
        mMaster = MyDatabase::Require<EquipItemMasterTable>().SelectFromItemClass(1, true).at(0);
        // A weapon with a fixed material needs no draw for it, so ScriptKill has to know which
        // case applies or every later draw would shift by one.
        mFixedMaterial = MyDatabase::Require<EquipItemFixedMaterialMasterTable>()
                             .SelectFromPrimaryKey(mMaster.id)
                             .has_value();
    }
    ~ShippedWorld() {
        engine::Random::UseDefaultSource();
        FooterMaterialHolder::Instance().Reset();
        // The tables are closed before the folder holding their database file is removed. The
        // error_code overload of remove_all reports failure without throwing, which matters inside
        // a destructor.
        MyDatabase::Instance().CloseTables();
        std::error_code ignored;
        fs::remove_all(mDir, ignored);
    }

    // Every draw of one kill: the element and its count, an equipment drop of the first class-1
    // row with three options and a nickname, and five power-up items of the materials dungeon.
    void ScriptKill(bool autoSellOnly = false) {
        // The draws are consumed strictly in order. A full kill queues 25 of them, or 26 when the
        // material is drawn too; with autoSellOnly the element draws here and the power-up draws
        // at the end drop out, leaving 17 or 18.
        for (int draw : {0, 80, 80})
            if (!autoSellOnly) mScript->Push(draw);
        for (int draw : {0, 0, 0, 9875, 5000})
            mScript->Push(draw);
        // Each of the three options takes three draws, nine in all.
        for (int option = 0; option < 3; ++option)
            for (int draw : {0, 0, 0})
                mScript->Push(draw);
        if (!mFixedMaterial) mScript->Push(0);
        for (int draw : {0, 0, 0})
            mScript->Push(draw);
        if (!autoSellOnly)
            for (int draw : {1, 5, 22, 27, 33})
                mScript->Push(draw);
    }
    // Puts the player back to level 1 with no experience, so that the same kill gives the same
    // level-ups again, and empties the equipment table so that the list does not grow from one
    // iteration to the next. Element counts are left as they are.
    void ResetPlayer() {
        GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
        game.level = 1;
        game.exp = 0;
        MyDatabase::Instance().GetDb()->ExecuteNonQuery("DELETE FROM EquipItemTransaction;");
    }
    // Adds exactly as many rows as the list may hold, so the list is full only if it was empty
    // before; call ResetPlayer first.
    void FillEquipList() {
        std::vector<EquipItemTransactionData> rows(static_cast<std::size_t>(Define::MAX_LIST_ITEM_NUM()));
        for (EquipItemTransactionData& row : rows) {
            row.itemId = mMaster.id;
            row.optionIds = "0.0.0";
            row.optionValues = "0.0.0";
            row.masterData = mMaster;
        }
        MyDatabase::Require<EquipItemTransactionTable>().AddNewRecords(rows, true);
    }

    EquipItemMasterData mMaster;

private:
    fs::path mDir;
    engine::ScriptedRandom* mScript = nullptr;
    bool mFixedMaterial = false;
};

DropItemInfoMasterData AllKinds() {
    DropItemInfoMasterData info;
    info.elementMaterialDropRates = "3.1.2.2.1.2";
    info.equipItemDropClasses = "1";
    info.equipItemDropRate = 10000;
    info.powerUpItemDropRate = 0;
    return info;
}

// A kill granting three level-ups, ten elements, a weapon with three options and a nickname, and
// five power-up items, up to the element counts written as at a save floor.
void BM_KillWithEveryRewardKind(benchmark::State& state) {
    ShippedWorld world;
    QuietHost host;
    const KillDropRates rates = KillDropRates::From(AllKinds(), 100, false);
    // The needs of levels 1, 2 and 3 added up. Starting from level 1 with 0 experience, this
    // carries the player to level 4, which is the three level-ups that the loop checks for.
    const int threeLevels =
        static_cast<int>(LevelManager::GetNextLevelExp(1) + LevelManager::GetNextLevelExp(2) +
                         LevelManager::GetNextLevelExp(3));
    KillRewards::Kill kill;
    kill.expRate = 1.0f;
    kill.enemyExp = threeLevels;
    kill.rates = rates;
    kill.context = {false, false, true};
    kill.isSaveFloor = true;
    for (auto _ : state) {
        // Resetting the player and queueing the draws are kept out of the timing. Both must happen
        // before each Grant, since the previous one used up its draws and raised the level.
        state.PauseTiming();
        world.ResetPlayer();
        world.ScriptKill();
        state.ResumeTiming();
        if (KillRewards::Grant(kill, host) != 3) state.SkipWithError("not three level-ups");
    }
}
BENCHMARK(BM_KillWithEveryRewardKind)->Unit(benchmark::kMillisecond);

// An equipment drop into a full list with auto-sell: the refused piece sold for its six elements.
void BM_AutoSellIntoFullList(benchmark::State& state) {
    ShippedWorld world;
    QuietHost host;
    world.ResetPlayer();
    // Filled once, before the loop: the refused piece is sold and not stored, so the list stays
    // full for every iteration.
    world.FillEquipList();
    const KillDropRates rates = KillDropRates::From(AllKinds(), 100, false);
    const KillDrops::Context context{false, true, false};
    for (auto _ : state) {
        state.PauseTiming();
        // DropEquipItem is called directly, without the element and power-up steps of a whole
        // kill, so only the equipment draws are queued. Extra ones would be left over and read by
        // the next iteration.
        world.ScriptKill(true);
        state.ResumeTiming();
        KillDrops::DropEquipItem(rates, Status{}, context, host);
    }
}
BENCHMARK(BM_AutoSellIntoFullList)->Unit(benchmark::kMicrosecond);

} // namespace
