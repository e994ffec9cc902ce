// The main menu sliding between its top panel and a sub panel, frame by frame.
#include "bench/support/ReplayingNoticeSource.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/image/Bitmap.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiTree.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/mainmenu/MainMenuInstall.h"
#include "menu/mainmenu/MenuStateEquip.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "model/clock/TimeManager.h"
#include "model/combat/CharaStatusHolder.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The shipped menu scene for a player past the tutorial, every notice already seen.
class MenuBench {
    // Declared before the engine, so it is destroyed after it: the database and its folder outlive
    // everything that runs on them.
    ScratchDatabase mScratch{"mainmenu-bench"};

public:
    MenuBench() {
        engine::PreferenceStore::Reset();
        // Preferences are redirected to the temporary folder before the UserData calls below, so
        // these do not touch the player's own file.
        engine::PreferenceStore::SetFile(mScratch.Dir() / "preferences.json");
        UserData::SetUserId("bench");
        UserData::SetRemindStaminaInfinity(false);
        UserData::SetReviewPush(false);
        GameTransactionData game;
        game.id = GameTransactionTable::GAME_ROW_ID;
        game.level = 40;
        game.stamina = 600;
        game.totalPlayTime = "0";
        game.tutorialFinishDate = "2026-01-01 00:00:00";
        game.eachFlgs = std::to_string(Define::NoticeVersion);
        game.questLimitedFlgs = "0.0.0.0.0.0.0.0.0.0";
        mScratch.Insert(std::vector<GameTransactionData>{game});
        std::vector<ExpandableItemTransactionData> stock;
        // The six consecutive element ids starting at fire get 1000, 2000 and so on up to 6000.
        for (int i = 0; i < 6; ++i)
            stock.emplace_back(Define::DB_EX_ITEM_ID_FIRE + i, 1000 * (i + 1));
        mScratch.Insert(stock);
        mScratch.OpenAsGameDatabase();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::UiTree::EnsureWidgetsRegistered();
        InstallMainMenu();
        // The clock is created in a scene of its own, as in the game where it outlives the menu.
        // Without DontDestroyOnLoad, loading MainMenu would take it away.
        engine::SceneManager::CreateEmptyScene("Services");
        // The source and its date are in place before StartManager, so the clock has a replayed
        // notice to work from at its start.
        TimeManager::SetNoticeSource(&mSource);
        mSource.mNotice.d = "2026-05-01 12:00:00";
        engine::GameObject& clock = engine::GameObject::Create("TimeManager");
        clock.AddComponent<TimeManager>().StartManager();
        engine::SceneManager::DontDestroyOnLoad(clock);
        CharaStatusHolder::Init();
        FooterMaterialHolder::Init();
        engine::SceneManager::LoadScene("MainMenu");
        // The scene gets two frames to load and start before the controller is looked up. A
        // missing controller throws, so that no benchmark runs on a null menu.
        Frame();
        Frame();
        mMenu = engine::SceneManager::FindObjectOfType<MainMenuCtr>();
        if (mMenu == nullptr) throw std::runtime_error("the menu scene did not start");
    }

    ~MenuBench() {
        // The time manager holds only a pointer to mSource, so it is cleared here, while the
        // member still exists.
        TimeManager::SetNoticeSource(nullptr);
        CharaStatusHolder::ClearEventListener();
        engine::PreferenceStore::Reset();
    }

    // A fixed step of a sixtieth of a second, whatever the real time taken, so a slide lasts the
    // same number of frames on any machine.
    void Frame() { mEngine.Step(1.0f / 60.0f); }

    // Starts the next slide once the last one has ended: to the equipment panel and back.
    void KeepSliding() {
        // Called before every frame, but does nothing while a slide is running, so a slide is
        // never cut short.
        if (mMenu->IsAnimation()) return;
        // States are shared single instances, so comparing addresses tells which panel is showing.
        // Any state other than the main one leads back to the main panel.
        if (mMenu->GetState() == &MenuStateMain::Instance()) {
            mMenu->NextState(MenuStateEquip::Instance());
        } else {
            mMenu->NextState(MenuStateMain::Instance());
        }
    }

    engine::Engine mEngine;
    ReplayingNoticeSource mSource;
    // Not owned: the controller belongs to the loaded scene.
    MainMenuCtr* mMenu = nullptr;
};

// One frame of the menu while it slides (each slide's first frame also fills the panel).
void BM_MenuSlideFrame(benchmark::State& state) {
    MenuBench bench;
    // One iteration is one frame, not one slide, so the average mixes the costlier first frames
    // with the plain ones that follow.
    for (auto _ : state) {
        bench.KeepSliding();
        bench.Frame();
    }
}
BENCHMARK(BM_MenuSlideFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly();

// The same frame drawn by the software renderer, as the window shows it.
void BM_MenuSlideFrameDrawn(benchmark::State& state) {
    MenuBench bench;
    engine::Bitmap frame(engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT);
    // One untimed draw, so that work done only on the first draw stays out of the figures. The
    // bitmap is likewise allocated once and reused.
    engine::UiRenderer::Render(frame);
    for (auto _ : state) {
        bench.KeepSliding();
        bench.Frame();
        engine::UiRenderer::Render(frame);
    }
}
BENCHMARK(BM_MenuSlideFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly();

} // namespace
