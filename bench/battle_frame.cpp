/*
 * Measures the update and the drawing of one frame in a crowded battle scene. Prefabs are placed
 * under one field object, the views are bound to Fighter objects with fixed stats, and the buttons
 * are clicked to start cooling. A feed closure then calls the views directly before each step, so
 * no attack is resolved and the cost is that of the views, the animations and the renderer. The
 * warm-up frames run the same feed and step, so the timed loop starts with texts and drops already
 * in flight.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/drop/DropAnimation.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/tables/master/AddStateMasterData.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/image/Bitmap.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"
#include "foundation/ResourceManager.h"
#include "model/combat/BattleAction.h"
#include "model/combat/StatusManager.h"

namespace {

// A combatant for the views to display. Its stats are written straight into mBaseStatus and then
// applied with SetStatus, so no character or monster row has to be seeded for it.
class Fighter : public StatusManager {
public:
    Fighter(ResourceManager::SpritePtr sprite, int hp) : mSprite(std::move(sprite)) {
        mBaseStatus.hp = hp;
        mBaseStatus.mp = 100;
        mBaseStatus.atkSpeed = 1.0f;
        mBaseStatus.atkNum = 1;
        mBaseStatus.healRate = 1.0f;
        mBaseStatus.atkDamageRate = 1.0f;
        mBaseStatus.impairedDamageRate = 1.0f;
        mBaseStatus.autoHealHpInterval = 10.0f;
        mBaseStatus.autoHealMpInterval = 10.0f;
        SetStatus(true);
    }
    BattleAction GetAtkAction() override {
        return BattleAction(this, Referee::ActorId::Party, Referee::TargetId::Opp, DamageReason::ATTACK);
    }
    std::shared_ptr<const engine::Sprite> GetCharaImage() override { return mSprite; }

private:
    ResourceManager::SpritePtr mSprite;
};

template <class T>
T& Place(const char* name, engine::GameObject& parent, engine::Vector2 at) {
    // The prefab must offer a T that GetComponentOf finds from its root, because the result is
    // dereferenced without a check.
    engine::GameObject& root =
        engine::Instantiate(engine::LoadTemplate(std::string("Prefabs/Battle/") + name), &parent);
    root.Rect().SetAnchoredPosition(at);
    return *root.GetComponentOf<T>();
}

// Looks at direct children only and compares whole names. An inactive child of the same name is
// left out, so the result is what is switched on now.
int CountActive(const engine::GameObject& parent, const std::string& name) {
    int n = 0;
    for (engine::GameObject* child : parent.GetChildren())
        n += child->GetName() == name && child->IsActiveSelf() ? 1 : 0;
    return n;
}

// One battle frame at 720 x 1280: the party, three members and a boss bound and pulsing, twelve
// buttons cooling, about twenty damage, critical and message texts in flight (new ones every frame)
// and six drops bouncing (a fallen one replaced at once); the frame's update and its drawing.
void BM_BattleFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    engine::UiTree::EnsureWidgetsRegistered();
    engine::Engine engine;
    ScratchDatabase scratch("bench-battle", {&AddStateMasterData::Schema(), &TextMasterData::Schema()});
    scratch.OpenAsGameDatabase();
    engine::SceneManager::CreateEmptyScene("Battle");
    engine::GameObject& field = engine::GameObject::Create("Field");
    field.Rect().SetAnchorMin({0, 0});
    field.Rect().SetAnchorMax({1, 1});
    field.Rect().SetSizeDelta({0, 0});
    field.AddComponent<engine::Image>().SetColor({0.16f, 0.19f, 0.30f, 1});

    auto& enemy = Place<EnemyActorController>("EnemyView", field, {0, 120});
    auto& party = Place<PartyActorController>("PartyView", field, {200, -190});
    std::vector<MemberActorController*> members;
    for (float x : {-290.0f, -160.0f, -30.0f})
        members.push_back(&Place<MemberActorController>("MemberView", field, {x, -200}));
    std::vector<CooltimeButtonController*> buttons;
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, 118 apart: button 7 falls in column 1 of the lower row, at x = -295 +
        // 118 = -177 and y = -565.
        const engine::Vector2 at{-295.0f + 118.0f * static_cast<float>(i % 6), i < 6 ? -445.0f : -565.0f};
        // The two branches yield pointers to different classes, so the first is cast to the shared
        // base to give the conditional one type.
        buttons.push_back(i < 6 ? static_cast<CooltimeButtonController*>(
                                      &Place<SkillButtonController>("SkillButton", field, at))
                                : &Place<ItemButtonController>("ItemButton", field, at));
    }
    engine.Step(0.016f);

    Fighter boss(ResourceManager::GetEnemyIcon(101), 1000000000);
    Fighter hero(ResourceManager::GetCharacterBattleIcon(), 1000000000);
    // The members are handed raw pointers. Holding each fighter through a unique_ptr keeps its
    // address fixed when the vector grows.
    std::vector<std::unique_ptr<Fighter>> helpers;
    enemy.SetName("Lv.99 ボス");
    enemy.SetBattleStatus(&boss, true);
    party.SetBattleStatus(&hero);
    for (MemberActorController* member : members) {
        helpers.push_back(std::make_unique<Fighter>(ResourceManager::GetMemberIcon(1), 100));
        member->SetBattleStatus(helpers.back().get());
    }
    for (CooltimeButtonController* button : buttons) {
        button->SetButton(ResourceManager::GetSkillChipIcon(1), 1.0e6f, false, [] {});
        button->SetThrough(false);
        button->OnClick();
    }
    engine::Bitmap frame(engine::UiRenderer::WIDTH, engine::UiRenderer::HEIGHT);
    std::vector<engine::Ref<engine::GameObject>> drops;
    int frameNo = 0;
    auto feed = [&] {
        ++frameNo;
        enemy.OnDamageHp(frameNo % 10, 100 + frameNo % 900, false, DamageReason::ATTACK);
        // Frames divisible by six bring three texts at once: the normal hit, this critical and the
        // evasion message. Six frames in a row therefore add 6 + 1 + 2 = 9 texts.
        if (frameNo % 6 == 0) enemy.OnDamageHp(8, 2000, true, DamageReason::SKILL);
        if (frameNo % 3 == 0) party.OnAvoid();
        // A drop's object can vanish during a step, after which its Ref tests false. Such entries
        // must go first, or the size check below would count them as live.
        std::erase_if(drops, [](const engine::Ref<engine::GameObject>& d) { return !d; });
        while (drops.size() < 6) {
            // The position follows the number of live drops, not the gap that was left. If the
            // first of six falls, five remain and the new one appears at x = -150 + 60 * 5 = 150.
            auto& drop = Place<DropAnimation>("DropIcon", field,
                                              {-150.0f + 60.0f * static_cast<float>(drops.size()), 200});
            drop.SetImage(ResourceManager::GetOtherItemIcon(101), static_cast<int>(drops.size()) % 3);
            drops.push_back(drop.GetGameObject().GetRef());
        }
    };
    // Two seconds of game time, run outside the measurement.
    for (int i = 0; i < 120; ++i) {
        feed();
        engine.Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        feed();
        engine.Step(1.0f / 60.0f);
        engine::UiRenderer::Render(frame);
        benchmark::DoNotOptimize(frame.Data());
    }
    const int toasts = CountActive(enemy.GetGameObject(), "NormalDamageToast") +
                       CountActive(enemy.GetGameObject(), "CriticalDamageToast") +
                       CountActive(party.GetGameObject(), "MessageToast");
    state.counters["toasts"] = toasts;
    state.counters["drops"] = static_cast<double>(drops.size());
    // Removes the views while the fighters they are bound to still exist. Locals are destroyed in
    // reverse order, so the fighters would otherwise go before the engine.
    engine::Destroy(field);
    engine.Step(0.016f);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
