/*
 * Destroys engine components that are still registered as listeners, loopers or owners, then makes
 * the combat classes reach for them. Each test registers a component, destroys its game object,
 * lets frames pass and brings about the event that would have called it. What must follow is
 * silence, or the same result as if nothing had been registered.
 */
#include "model/combat/BuffInfo.h"
#include "model/combat/OnChangedStatusListener.h"
#include "model/combat/Referee.h"
#include "model/combat/RefereeEventListener.h"
#include "model/combat/StatusManager.h"
#include "tests/model/combat/CombatFixture.h"

#include <memory>

namespace combattest {
namespace {

// Battle views are components: destroyed with their scene, whether or not they were unset first.
class StatusView : public engine::Component, public RecordingNotice, public OnChangedStatusListener {
public:
    void OnChangedStatus(StatusManager&, const Status&) override { ++changes; }
    int changes = 0;
};

class OutcomeView : public engine::Component, public RefereeEventListener {
public:
    void OnPartyGameover() override { ++falls; }
    void OnEnemyGameover() override { ++falls; }
    int falls = 0;
};

// Both callbacks add to one count, so being told of the end would show just as a further second
// would.
class StateOwner : public engine::Component, public BuffInfoEventListener {
public:
    engine::Component* GetLooper() const override { return looper; }
    void OnOneSecElapsed(BuffInfo&) override { ++ticks; }
    void OnFinish(BuffInfo&) override { ++ticks; }
    engine::Component* looper = nullptr;
    int ticks = 0;
};

using ListenerLifetimeTest = CombatFixture;

// Each listener below is destroyed without being unset; reaching it afterwards would be a use of
// freed memory, which the sanitizer stops.
TEST_F(ListenerLifetimeTest, StatusListenersThatAreGoneAreNotTold) {
    TestFighter fighter;
    StatusView& view = engine::GameObject::Create("view").AddComponent<StatusView>();
    fighter.SetOnChangedStatusListener(&view);
    fighter.SetActionNoticeListener(&view);
    fighter.Base(Plain(100)).SetStatus(false);
    // The first composition tells no listener, so of these two calls this is the one the view
    // counts.
    fighter.Base(Plain(110)).SetStatus(false);
    EXPECT_EQ(view.changes, 1);
    engine::Destroy(view.GetGameObject());
    // This frame lets the engine finish the destruction before the fighter next looks for its
    // view.
    Step();
    fighter.Base(Plain(120)).SetStatus(false);
    EXPECT_EQ(fighter.GetStatus().hp, 120);
    // A notice the fighter cannot do without is an error, as when no view was ever set.
    EXPECT_THROW(fighter.UseMp(1), engine::GameError);
}

TEST_F(ListenerLifetimeTest, ALooperThatIsGoneCountsAsNone) {
    TestFighter fighter;
    engine::GameObject& holder = engine::GameObject::Create("looper-to-go");
    fighter.SetLooper(&holder.AddComponent<Looper>());
    engine::Destroy(holder);
    Step();
    EXPECT_EQ(fighter.GetLooper(), nullptr);
    EXPECT_THROW(fighter.StartAutoHealLoop(), engine::GameError);
}

TEST_F(ListenerLifetimeTest, ACountdownWhoseOwnerIsGoneEndsUntold) {
    StateOwner& owner = engine::GameObject::Create("owner").AddComponent<StateOwner>();
    owner.looper = mLooper;
    AddStateMasterData state;
    state.id = STATE_HP_BUFF;
    state.kind = 2;
    auto info = std::make_shared<BuffInfo>(BuffStatus(), state, 3, &owner);
    info->StartLoop();
    // The state lasts 3 seconds and 70 frames complete just one of them, so the owner goes in
    // mid-countdown.
    StepFrames(70);
    EXPECT_EQ(owner.ticks, 1);
    engine::Destroy(owner.GetGameObject());
    StepFrames(300);
    // The shared pointer held here keeps the state alive, so it can still be asked after its owner
    // has gone.
    EXPECT_EQ(info->GetListener(), nullptr);
}

TEST_F(ListenerLifetimeTest, ARefereeListenerThatIsGoneIsNotTold) {
    OutcomeView& view = engine::GameObject::Create("result").AddComponent<OutcomeView>();
    Referee& referee = Referee::Instance();
    referee.SetListener(&view);
    engine::Destroy(view.GetGameObject());
    Step();
    referee.ForceGameover();
    EXPECT_TRUE(referee.IsGameOver());
    // Instance() is shared between tests, so the listener is cleared before the next one runs.
    referee.SetListener(nullptr);
}

} // namespace
} // namespace combattest
