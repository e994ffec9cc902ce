#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/Debug.h"
#include "engine/platform/Paths.h"
#include "foundation/TextManager.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int OWNED_EQUIPMENT = 2000;
constexpr int MASTER_WEAPONS = 50;

// The game database with one full weapon tab (a few worn-first rows among them) in a temporary
// folder, opened as the game's database for the adapter, and a language table with every name, so
// that the lookups take the path of the game and not the missing-text path (which logs).
class ItemListDatabase {
public:
    ItemListDatabase() {
        std::filesystem::create_directories(mScratch.Dir() / "Texts");
        {
            std::ofstream language(mScratch.Dir() / "Texts" / "japanese.txt", std::ios::binary);
            std::vector<EquipItemMasterData> masters;
            std::vector<TextMasterData> texts;
            for (int id = 1; id <= MASTER_WEAPONS; ++id) {
                EquipItemMasterData master;
                master.id = id;
                master.nameId = 1000 + id;
                master.kind = 1;
                master.cls = 1 + id % 6;
                master.specKind = 3;
                master.specValue = 10 * id;
                master.basePrices = "1.0.0.0.0.0";
                masters.push_back(master);
                TextMasterData text;
                text.id = master.nameId;
                text.define = "NAME_BENCH_WEAPON_" + std::to_string(id);
                texts.push_back(text);
                language << text.define << "\t試作の剣" << id << "\n";
            }
            mScratch.Insert(masters);
            mScratch.Insert(texts);
            std::vector<EquipItemTransactionData> rows;
            for (int id = 1; id <= OWNED_EQUIPMENT; ++id) {
                EquipItemTransactionData row;
                row.id = id;
                row.itemId = 1 + id % MASTER_WEAPONS;
                row.level = id % 100;
                row.rank = id % 4;
                row.optionIds = "3.1.0";
                row.optionValues = "5.20.0";
                row.partsId = id == 1000 ? 1 : 999;
                row.registerDate = "2026-01-01 00:00:" + std::to_string(10 + id % 50) + ".000";
                rows.push_back(row);
            }
            mScratch.Insert(rows);
        }
        mScratch.OpenAsGameDatabase();
        engine::Paths::SetAssetRoots({mScratch.Dir()});
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        mLogToken = engine::Debug::Subscribe([this](const engine::LogEntry&) { ++mLogLines; });
    }

    ~ItemListDatabase() {
        engine::Debug::Unsubscribe(mLogToken);
        TextManager::Reset();
        engine::Paths::Reset();
    }

    // A line logged while listing means a lookup missed, and the figure is not the game's.
    int LogLines() const { return mLogLines; }

private:
    ScratchDatabase mScratch{"item-bench"};
    int mLogToken = 0;
    int mLogLines = 0;
};

// What an equipment screen does for a tab: list the rows and build one item per row.
void BM_ListEquipmentTab(benchmark::State& state) {
    ItemListDatabase database;
    EquipItemDataAdapter adapter;
    for (auto _ : state) {
        std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
        if (items.size() != OWNED_EQUIPMENT) {
            state.SkipWithError("wrong item count");
            break;
        }
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ListEquipmentTab)->Unit(benchmark::kMillisecond);

// The same with the list name of every cell, which reads the name text of each master.
void BM_ListEquipmentTabWithNames(benchmark::State& state) {
    ItemListDatabase database;
    EquipItemDataAdapter adapter;
    for (auto _ : state) {
        std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
        std::size_t length = 0;
        for (const auto& item : items) {
            length += item->ItemNameForList().size();
        }
        benchmark::DoNotOptimize(length);
    }
    if (database.LogLines() != 0) {
        state.SkipWithError("a name lookup missed its text");
    }
}
BENCHMARK(BM_ListEquipmentTabWithNames)->Unit(benchmark::kMillisecond);

} // namespace
