/*
 * Times reads and writes of player tables against a scratch database that each benchmark fills
 * itself. One benchmark lists 2000 owned equipment rows through a query by item kind. The other
 * two mark the same 30 cached stock records and differ only in how the changes are written: a
 * single SaveCache call against 30 Update calls. Marking happens with the timer paused, so these
 * two figures cover the writes alone and can be compared.
 */
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/master/ScratchDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int OWNED_EQUIPMENT = 2000;
constexpr int MARKED_STOCK = 30;

// A database with every table of the game in a fresh temporary folder, removed afterwards.
void BM_ListOwnedEquipmentWithMasters(benchmark::State& state) {
    ScratchDatabase bench("player-bench");
    std::vector<EquipItemMasterData> masters;
    for (int id = 1; id <= 40; ++id) {
        EquipItemMasterData master;
        master.id = id;
        master.kind = 1;
        master.nameId = 1000 + id;
        master.basePrices = "10.20.30.40.50.60";
        masters.push_back(master);
    }
    bench.Insert(masters);
    std::vector<EquipItemTransactionData> owned;
    for (int id = 1; id <= OWNED_EQUIPMENT; ++id) {
        EquipItemTransactionData item;
        item.id = id;
        // Spreads the owned rows over the 40 masters: id 39 gives itemId 40 and id 40 gives 1. No
        // row lacks a master, and every master has kind 1, so the check below expects all 2000
        // rows back.
        item.itemId = id % 40 + 1;
        item.level = id % 50;
        item.optionIds = "3.5.0";
        item.optionValues = "12.7.0";
        item.partsId = id <= 4 ? 1 : 999;
        // The added number stays between 100 and 999, so the fraction has three digits in each
        // row: id 899 gives .999 and id 900 gives .100.
        item.registerDate = "2026-01-01 10:00:00." + std::to_string(100 + id % 900);
        owned.push_back(item);
    }
    bench.Insert(owned);
    EquipItemTransactionTable table(bench.Db());
    for (auto _ : state) {
        std::vector<EquipItemTransactionData> listed = table.SelectFromItemKind(1);
        if (listed.size() != OWNED_EQUIPMENT) {
            state.SkipWithError("wrong row count");
        }
        benchmark::DoNotOptimize(listed.data());
    }
}
BENCHMARK(BM_ListOwnedEquipmentWithMasters)->Unit(benchmark::kMillisecond);

// A stock of 60 cached materials, 30 of them changed before each commit point.
struct StockBench {
    ScratchDatabase bench{"player-bench"};
    // Declared after bench so that it is destroyed first, while the database it was built on still
    // exists.
    std::unique_ptr<ExpandableItemTransactionTable> table;

    StockBench() {
        std::vector<ExpandableItemMasterData> masters;
        std::vector<ExpandableItemTransactionData> rows;
        for (int itemId = 201; itemId <= 260; ++itemId) {
            ExpandableItemMasterData master;
            master.id = itemId;
            master.kind = 1;
            masters.push_back(master);
            rows.emplace_back(itemId, 1000);
        }
        bench.Insert(masters);
        bench.Insert(rows);
        table = std::make_unique<ExpandableItemTransactionTable>(bench.Db());
        // Has to follow both inserts, so that the rows MarkThirty looks up are there when the
        // cache is loaded.
        table->InitCache();
    }

    // Touches ids 201 to 230. GetRecord's result is dereferenced unchecked, so the range must stay
    // within the 201 to 260 that the constructor inserts.
    void MarkThirty() {
        for (int itemId = 201; itemId < 201 + MARKED_STOCK; ++itemId) {
            table->GetRecord(itemId)->Add(1);
        }
    }
};

void BM_SaveCacheOfThirtyMarkedRows(benchmark::State& state) {
    StockBench stock;
    for (auto _ : state) {
        state.PauseTiming();
        stock.MarkThirty();
        state.ResumeTiming();
        stock.table->SaveCache();
    }
}
BENCHMARK(BM_SaveCacheOfThirtyMarkedRows)->Unit(benchmark::kMillisecond);

void BM_ThirtySingleRowUpdates(benchmark::State& state) {
    StockBench stock;
    for (auto _ : state) {
        state.PauseTiming();
        stock.MarkThirty();
        state.ResumeTiming();
        for (int itemId = 201; itemId < 201 + MARKED_STOCK; ++itemId) {
            stock.table->Update(*stock.table->GetRecord(itemId));
        }
    }
}
BENCHMARK(BM_ThirtySingleRowUpdates)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main(), so a program linked with this file must not define another.
BENCHMARK_MAIN();
