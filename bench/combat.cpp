/*
 * Times the full resolution of attacks without any drawing. The player, three members and a boss
 * take turns making a BattleAction, which Referee::PostAction resolves; the results reach a
 * QuietView on each side, and a side's defeat reaches Falls. When a side falls, the loop raises it
 * and carries on with the same objects. The player's status and the referee are shared and outlive
 * the benchmark, so the pointers to local objects are set before the loop and cleared after it.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/tables/master/ScratchDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/AddStateMasterData.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "model/combat/ActionNoticeListener.h"
#include "model/combat/BattleAction.h"
#include "model/combat/CharaStatus.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/combat/EnemyStatus.h"
#include "model/combat/MemberStatus.h"
#include "model/combat/Referee.h"
#include "model/combat/RefereeEventListener.h"

namespace {

// Adds nothing to Component. It exists because the fighters want a live component in SetLooper.
class Looper : public engine::Component {};

// Discards nearly every notice, so that no view work enters the measurement. Damage to hit points
// and evasions feed mSum, which gives the loop a result that the optimizer has to keep.
class QuietView : public ActionNoticeListener {
public:
    void OnDamageHp(int, int value, bool, DamageReason) override { mSum += value; }
    void OnDamageMp(int, bool, DamageReason) override {}
    void OnAvoid() override { ++mSum; }
    void OnCounter() override {}
    void OnHealHp(int, HealReason) override {}
    void OnHealMp(int, HealReason) override {}
    void OnAddState(const BuffInfo&, AddStateReason) override {}
    void OnUpdateState(int, const BuffInfo&) override {}
    void OnRemoveState(int, const BuffInfo&, AddStateReason) override {}
    void OnDead(int, bool, DamageReason) override {}
    long long mSum = 0;
};

class Falls : public RefereeEventListener {
public:
    void OnPartyGameover() override { ++party; }
    void OnEnemyGameover() override { ++enemy; }
    int party = 0;
    int enemy = 0;
};

// The master rows a fight reads: the added states, and the status kinds of a member's stats.
void Seed(ScratchDatabase& scratch) {
    std::vector<AddStateMasterData> states;
    // Pairs of id and kind. The ids 2, 20 and 62 must stay in the list: the benchmark looks them
    // up for the boss's three states and dereferences the results directly.
    for (const auto& [id, kind] :
         std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {62, 4}, {20, 2}}) {
        AddStateMasterData row;
        row.id = id;
        row.kind = kind;
        states.push_back(row);
    }
    scratch.Insert(states);
    for (const auto& [id, kind] : std::vector<std::pair<int, int>>{{3, 1}, {61, 4}}) {
        StatusKindMasterData row;
        row.id = id;
        row.kind = kind;
        scratch.Insert(row);
    }
}

// The counter, critical, reflection, drain and ailment rates are all nonzero, so that the fight
// can enter those branches and not just plain hits.
MonsterMasterData Boss() {
    MonsterMasterData data;
    data.id = 900;
    data.kind = 13;
    data.cls = 3;
    data.bossFlg = 1;
    data.hp = 12000;
    data.str = 3000;
    data.vit = 8000;
    data.hit = 3000;
    data.avoid = 2500;
    data.atkSpeed = 180;
    data.atkNum = 1;
    data.counterRate = 800;
    data.criticalRate = 500;
    data.criticalDamageRate = 5000;
    data.reflectDamageRate = 500;
    data.drainHpRate = 1000;
    data.poisonAtkRate = 2000;
    data.blindAtkRate = 1000;
    data.slowAtkRate = 1000;
    data.exp = 300;
    return data;
}

// 10,000 posted attacks in turn from the player, three members and the boss, each resolved in full
// (counter, evasion, critical, damage, drain, ailment tries, conversion, reflection). The boss
// carries a timed buff, a poison and a permanent slow; a fallen side is raised again at once.
void BM_TenThousandResolvedAttacks(benchmark::State& state) {
    engine::Debug::SetConsoleEcho(false);
    // Held by pointer so that the engine can be shut down at a chosen point, after the fighters
    // are unhooked and before the scratch database goes.
    auto engine = std::make_unique<engine::Engine>();
    engine::SceneManager::CreateEmptyScene("Bench");
    Looper& looper = engine::GameObject::Create("looper").AddComponent<Looper>();
    ScratchDatabase scratch("combat-bench", {&AddStateMasterData::Schema(), &StatusKindMasterData::Schema()});
    Seed(scratch);
    scratch.OpenAsGameDatabase();

    // A reference to the shared actor, not a copy. Whatever is attached to it here stays attached
    // after the benchmark unless it is taken off again.
    CharaStatus& player = CharaStatusHolder::GetActor();
    CharaStatusHolder::ChangeLevel(150);
    CharaStatusHolder::Reset();
    QuietView playerView;
    player.SetStatus(true);
    player.SetActionNoticeListener(&playerView);
    player.SetLooper(&looper);

    // The members serve purely as attackers. They get no view or looper and are never registered
    // with the referee.
    std::vector<std::unique_ptr<MemberStatus>> members;
    for (int slot = 1; slot <= 3; ++slot) {
        MemberTransactionData row;
        row.id = slot;
        row.memberId = 10 + slot;
        row.slotId = slot;
        MemberMasterData master;
        // Has to equal the row's memberId, 11 to 13 for the three slots.
        master.id = 10 + slot;
        master.atk = 50 * slot;
        master.atkSpeed = 120;
        row.masterData = master;
        members.push_back(std::make_unique<MemberStatus>(row));
    }

    EnemyStatus boss(Boss(), 45, true, false);
    QuietView bossView;
    boss.BattleStart();
    boss.SetActionNoticeListener(&bossView);
    boss.SetLooper(&looper);
    AddStateMasterTable& states = *MyDatabase::Instance().GetAddStateMasterTable();
    BuffStatus hpBuff;
    hpBuff.hpRate = 0.2f;
    // The duration tells the states apart: 100000 makes this buff and the poison timed, while the
    // -1 given to the slow makes it permanent.
    boss.AddBuff(std::make_shared<BuffInfo>(hpBuff, *states.SelectFromPrimaryKey(20), 100000, &boss),
                 AddStateReason::SKILL);
    BuffStatus poison;
    poison.hpRate = -0.02f;
    boss.AddBuff(std::make_shared<BuffInfo>(poison, *states.SelectFromPrimaryKey(2), 100000, &boss),
                 AddStateReason::ATTACK);
    BuffStatus slow;
    slow.atkSpeedRate = 0.8f;
    boss.AddBuff(std::make_shared<BuffInfo>(slow, *states.SelectFromPrimaryKey(62), -1, &boss),
                 AddStateReason::SYSTEM);
    // Comes after the three states are added, so the boss enters the fight with them in place. The
    // loop uses the same call to raise the boss after a fall.
    boss.SetStatus(true);

    Falls falls;
    Referee& referee = Referee::Instance();
    referee.SetListener(&falls);
    referee.SetPartyActor(&player);
    referee.SetEnemyActor(&boss);

    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // The turn picks the attacker: 0 is the player, 4 the boss, and 1 to 3 are members at
            // index turn - 1. For i = 7 the turn is 2, so members[1] attacks. A pass holds 2,000
            // attacks by the player, 6,000 by members and 2,000 by the boss.
            const int turn = i % 5;
            if (turn == 0) {
                BattleAction action = player.GetAtkAction();
                Referee::PostAction(action);
            } else if (turn == 4) {
                BattleAction action = boss.GetAtkAction();
                Referee::PostAction(action);
            } else {
                BattleAction action = members[static_cast<size_t>(turn - 1)]->GetAtkAction();
                Referee::PostAction(action);
            }
            if (referee.IsGameOver()) {
                // The two sides are tested separately and not as alternatives, so both are raised
                // if both are down.
                if (!player.IsAlive()) {
                    // Clears the states gathered in the lost fight before the player is restored,
                    // so they do not carry over into the next one.
                    player.RemoveAllAddStates(AddStateReason::SYSTEM);
                    player.SetStatus(true);
                }
                if (!boss.IsAlive()) boss.SetStatus(true);
                // Runs whichever side fell. It is the loop's one call that sets the referee up
                // again after a game over.
                referee.SetEnemyActor(&boss);
            }
        }
        benchmark::DoNotOptimize(bossView.mSum);
        benchmark::DoNotOptimize(playerView.mSum);
    }
    // The factor must match the bound of the inner loop, or the reported rate per attack is wrong.
    state.SetItemsProcessed(state.iterations() * 10000);
    // A total over all iterations, so it grows with the number of iterations the library chooses.
    state.counters["falls"] = falls.party + falls.enemy;

    // From here on, the shared objects let go of the locals. The player must also drop its looper
    // before the engine is reset, as the looper lives in that engine.
    referee.SetListener(nullptr);
    referee.SetPartyActor(nullptr);
    referee.SetEnemyActor(nullptr);
    player.RemoveAllAddStates(AddStateReason::SYSTEM);
    player.SetActionNoticeListener(nullptr);
    player.SetLooper(nullptr);
    boss.SetActionNoticeListener(nullptr);
    engine.reset();
}
BENCHMARK(BM_TenThousandResolvedAttacks)->Unit(benchmark::kMillisecond);

} // namespace
