/*
 * Times what happens between pressing a menu button and seeing its dialog: the list is read from
 * the database, the builder shows the dialog, and one engine step and one drawing follow. Both
 * benchmarks share a world class that opens a private copy of the game database, loads the texts
 * and creates an empty scene with a canvas. That set-up lies outside the timed loop. Inside it,
 * the checks and the closing of the dialog run with the timer paused, and each dialog is dismissed
 * before the next one opens on the same canvas.
 */
#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/image/Bitmap.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiTree.h"
#include "foundation/DateTime.h"
#include "foundation/TextManager.h"
#include "menu/quest/QuestSelectDialogBuilder.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "menu/stage/StageSelectDialogBuilder.h"
#include "menu/stage/StageSelectDialogController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int QUESTS = 12;
// A fixed moment instead of the clock, so the quest list is the same on any day. It lies after the
// latest occerDate, 09:00, and before the finishDate, 20:00, of the quests inserted below.
constexpr const char* NOW = "2027-01-10 12:00:00";

// The shipped game data in a temporary copy with every dungeon released and twelve quests on
// offer, the Japanese texts and a full-screen parent.
class QuestMenuBenchWorld {
public:
    QuestMenuBenchWorld() {
        engine::Debug::SetConsoleEcho(false);
        // The process id keeps simultaneous runs apart. Worlds built one after another in a
        // process share the path, and overwrite_existing copes with a database file left there.
        mDir = std::filesystem::temp_directory_path() / ("quest-menu-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        const std::filesystem::path file = mDir / "gamedata.db";
        std::filesystem::copy_file(std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db", file,
                                   std::filesystem::copy_options::overwrite_existing);
        // Comes before the statements below, which reach the file through the database object
        // handed over here.
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(file));
        SqliteDatabase& db = *MyDatabase::Instance().GetDb();
        db.ExecuteNonQuery("UPDATE DungeonClearTransaction SET releaseFlg = 1, totalNum = 25;");
        for (int i = 0; i < QUESTS; ++i) {
            QuestTransactionData quest;
            quest.questId = 1001 + i;
            quest.level = 10 + i;
            quest.floor = 10;
            quest.bossId = 7101;
            quest.dungeonSubId = 101 + i;
            // The modulo keeps the hour to one digit after the literal 0: quest 9 gets 09:00,
            // while quests 10 and 11 get 00:00 and 01:00 again.
            quest.occerDate = "2027-01-10 0" + std::to_string(i % 10) + ":00:00";
            quest.finishDate = "2027-01-10 20:00:00";
            quest.rewardKind = 4;
            quest.rewardId = 2;
            quest.rewardItemNum = 5;
            db.ExecuteNonQuery(QuestTransactionData::Schema().ReplaceSql(),
                               QuestTransactionData::Schema().Values(quest));
        }
        MyDatabase::Instance().GetExpandableItemTransactionTable()->InitCache();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::UiTree::EnsureWidgetsRegistered();
        engine::SceneManager::CreateEmptyScene("Bench");
        // The canvas is kept as a plain pointer that this class never deletes. Its anchors run
        // from corner to corner with no size delta, so it has no fixed size of its own.
        mCanvas = &engine::GameObject::Create("Canvas");
        mCanvas->Rect().SetAnchorMin({0, 0});
        mCanvas->Rect().SetAnchorMax({1, 1});
        mCanvas->Rect().SetSizeDelta({0, 0});
    }
    ~QuestMenuBenchWorld() {
        // The tables are closed before the folder that holds their file is deleted. The error code
        // overload keeps a failed removal from throwing out of the destructor.
        MyDatabase::Instance().CloseTables();
        TextManager::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }

    // One frame: the dialog's start runs, the frame is drawn.
    void Frame() {
        // The step length is a constant, so the engine advances by the same amount however long
        // the real frame took.
        mEngine.Step(0.016f);
        engine::UiRenderer::Render(mFrame);
        benchmark::DoNotOptimize(mFrame.Data());
    }
    // Runs one more step after Dismiss, without drawing, so a frame passes before another dialog
    // is opened. Callers must not use the dialog reference afterwards.
    void Close(AbstractDialogController& dialog) {
        dialog.Dismiss();
        mEngine.Step(0.016f);
    }
    engine::GameObject& Canvas() { return *mCanvas; }

private:
    // Exists before the constructor body creates the scene and canvas, and is destroyed only after
    // the destructor body has closed the tables.
    engine::Engine mEngine;
    std::filesystem::path mDir;
    engine::GameObject* mCanvas = nullptr;
    engine::Bitmap mFrame{engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT};
};

// The quest button's work: expired quests removed, twelve listed, the dialog opened and drawn.
void BM_OpenQuestDialogWithTwelveQuests(benchmark::State& state) {
    // The library calls this function again for each repetition, so each one starts from a freshly
    // copied database.
    QuestMenuBenchWorld world;
    const DateTime now = DateTime::Parse(NOW);
    for (auto _ : state) {
        QuestSelectDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_SELECT_QUEST));
        // Kept in a variable so that the number of chunks can be checked later, with the timer
        // paused.
        const QuestSelectDialogBuilder::Chunks normal = QuestSelectDialogBuilder::QuestStageList(now);
        builder.SetQuestInfoList(normal, QuestSelectDialogBuilder::SpecialStageList());
        QuestSelectDialogController& dialog = builder.Show(world.Canvas());
        world.Frame();
        state.PauseTiming();
        if (normal.size() != 3) state.SkipWithError("expected three chunks of quests");
        world.Close(dialog);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenQuestDialogWithTwelveQuests)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The stage button's work: the released dungeons read and chunked, the dialog opened and drawn.
void BM_OpenStageDialogWithFortyReleasedDungeons(benchmark::State& state) {
    QuestMenuBenchWorld world;
    for (auto _ : state) {
        StageSelectDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_SELECT_STAGE));
        builder.SetStageInfoList(StageSelectDialogBuilder::ReleasedStageList());
        StageSelectDialogController& dialog = builder.Show(world.Canvas());
        world.Frame();
        state.PauseTiming();
        // The highest page is counted from zero, so 1 stands for two pages.
        if (dialog.GetMaxPage() != 1) state.SkipWithError("expected two pages of dungeons");
        world.Close(dialog);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStageDialogWithFortyReleasedDungeons)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
