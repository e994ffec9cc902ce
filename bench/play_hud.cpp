/*
 * Times a frame of the play scene's header and footer, once with nothing changing and once with
 * every counter changing. PlayHudBench prepares a temporary player database, starts the clock and
 * the status and material holders, and adds a minimal controller to a canvas. ChangeEverything
 * then pushes new values through that controller and the material holder, and Frame lets the
 * engine react to them. The holders and the clock must be ready before the controller's first
 * frame, so the canvas is built last.
 */
#include "bench/support/ReplayingNoticeSource.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/base/AbstractBaseCtr.h"
#include "menu/base/HeaderPanel.h"
#include "model/clock/TimeManager.h"
#include "model/combat/CharaStatusHolder.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

// The smallest controller that the shared base accepts. It reports a scene that is not a menu,
// offers its own object as the parent for views, and ignores button presses and slot changes, so
// the measured work is that of the shared bars.
class BenchPlayCtr : public AbstractBaseCtr {
public:
    bool IsMenuScene() const override { return false; }
    engine::GameObject& GetViewParent() override { return GetGameObject(); }
    void OnClickPauseButton() override {}
    void OnClickExitButton() override {}
    void OnClickStageButton() override {}
    bool IsChangeableSlot(int, int) override { return true; }
    void OnSkillChanged(int, const std::optional<SkillChipTransactionData>&) override {}
    void OnItemChanged(int, const std::optional<ItemChipTransactionData>&) override {}
};

// A battle-like play scene: the shared header and footer over a canvas, the game clock running,
// a player past the tutorial with every element material and gold coins in stock.
class PlayHudBench {
    ScratchDatabase mScratch{"play-hud-bench"};

public:
    PlayHudBench() {
        engine::PreferenceStore::Reset();
        // Set before UserData is written, so that the values land in the temporary folder.
        engine::PreferenceStore::SetFile(mScratch.Dir() / "preferences.json");
        UserData::SetUserId("bench");
        GameTransactionData game;
        game.id = GameTransactionTable::GAME_ROW_ID;
        game.level = 40;
        game.stamina = 600;
        game.totalPlayTime = "0";
        game.tutorialFinishDate = "2026-01-01 00:00:00";
        mScratch.Insert(std::vector<GameTransactionData>{game});
        std::vector<ExpandableItemTransactionData> stock;
        // Gives the six elements 1000 to 6000 pieces, in the order of their ids.
        for (int i = 0; i < 6; ++i)
            stock.emplace_back(Define::DB_EX_ITEM_ID_FIRE + i, 1000 * (i + 1));
        stock.emplace_back(Define::DB_EX_ITEM_ID_GOLD_COIN, 500);
        mScratch.Insert(stock);
        mScratch.OpenAsGameDatabase();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        engine::UiTree::EnsureWidgetsRegistered();
        engine::SceneManager::CreateEmptyScene("PlayHudBench");
        // The source is handed over as a pointer and filled before the clock starts; the
        // destructor takes it back while mSource is still alive.
        TimeManager::SetNoticeSource(&mSource);
        mSource.mNotice.d = "2026-05-01 12:00:00";
        engine::GameObject::Create("TimeManager").AddComponent<TimeManager>().StartManager();
        CharaStatusHolder::Init();
        FooterMaterialHolder::Init();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.Rect().SetAnchorMin({0, 0});
        canvas.Rect().SetAnchorMax({1, 1});
        mCtr = &canvas.AddComponent<BenchPlayCtr>();
        // The controller needs one frame to start before the toast effect is switched on and the
        // loops push values into it.
        Frame();
        mCtr->SetEnableMaterialNumToastEffect(true);
        // Read once after the holder's Init, as the upper end of the HP values that
        // ChangeEverything cycles through.
        mMaxHp = CharaStatusHolder::GetStatus().hp;
    }

    ~PlayHudBench() {
        TimeManager::SetNoticeSource(nullptr);
        CharaStatusHolder::ClearEventListener();
        engine::PreferenceStore::Reset();
    }

    void Frame() { mEngine.Step(1.0f / 60.0f); }

    // What a busy battle frame pushes into the bars: HP, MP, experience, stamina, coins and all
    // six materials change.
    void ChangeEverything(int frame) {
        // The extra one makes full HP reachable: with a maximum of 100, frame 100 gives 100 and
        // frame 101 gives 0. It also keeps the divisor above zero when the maximum is 0.
        mCtr->SetHpValue(frame % (mMaxHp + 1));
        mCtr->SetMpValue(frame % 50);
        // Experience runs from 0 to 999 against a need of 1000, so the bar never reaches a full
        // level; stamina below runs from 0 to 1000.
        mCtr->SetExp(frame % 1000, 1000);
        mCtr->SetStamina(frame % 1001);
        // Coins and materials rise with the frame number and do not wrap, so they differ from the
        // frame before. On frame 1 the materials become 1001 to 1006, and from then on each goes
        // up by one per frame.
        mCtr->SetCoin(500 + frame);
        for (int i = 0; i < 6; ++i)
            FooterMaterialHolder::SetFooterMaterial(Define::DB_EX_ITEM_ID_FIRE + i, 1000 + frame + i);
    }

    engine::Engine mEngine;
    ReplayingNoticeSource mSource;
    BenchPlayCtr* mCtr = nullptr;
    int mMaxHp = 1;
};

// A frame of the play scene when nothing in the header or footer changes.
void BM_PlayHudIdleFrame(benchmark::State& state) {
    PlayHudBench bench;
    // The engine still steps the clock and all components, so this is the baseline to compare the
    // changing frame with.
    for (auto _ : state)
        bench.Frame();
}
BENCHMARK(BM_PlayHudIdleFrame)->Unit(benchmark::kMicrosecond);

// A frame in which every counter of both bars changes (each material floats its difference).
void BM_PlayHudEveryCounterChanges(benchmark::State& state) {
    PlayHudBench bench;
    int frame = 0;
    for (auto _ : state) {
        // Incremented before use, so the first pass uses 1, which already differs from the
        // starting stock of 500 coins and 1000 fire pieces.
        bench.ChangeEverything(++frame);
        bench.Frame();
    }
}
BENCHMARK(BM_PlayHudEveryCounterChanges)->Unit(benchmark::kMicrosecond);

} // namespace
