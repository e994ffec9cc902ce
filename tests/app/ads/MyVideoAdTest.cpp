/*
 * Runs MyVideoAd through whole requests against a scripted network and checks what the listener
 * heard, how many loads and shows were made, and on which threads. A test installs a script, makes
 * a request and calls Settle, which alternates between joining the fake's workers and stepping a
 * frame, so events raised on other threads arrive in a fixed order. The script has to be installed
 * before the request, since the first load already takes a step from it. Several scripts end with
 * a step that must stay unused, so one try too many shows up in the counts.
 */
#include "app/ads/MyVideoAd.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "tests/app/ads/FakeVideoAdProvider.h"
#include "tests/app/ads/RecordingAdListener.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Kind = MyVideoAd::Kind;
using Load = FakeVideoAdProvider::Load;
using Fake = FakeVideoAdProvider;

// Gives each ad kind a unit id of its own, so the fake's list of loads shows which kind was asked
// for.
class MyVideoAdTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Settings::SetForTest({{"adAppId", "app-7"},
                                      {"adUnitIds",
                                       {{MyVideoAd::UNIT_HEAL_STAMINA, "unit-heal"},
                                        {MyVideoAd::UNIT_SOZAI_DUNGEON, "unit-sozai"},
                                        {MyVideoAd::UNIT_DOUBLE_GET_BONUS, "unit-double"}}}});
    }
    // Undoes the set-up in reverse: the provider goes first, then the settings it was used with,
    // then the engine.
    void TearDown() override {
        MyVideoAd::SetProviderForTest(nullptr);
        engine::Settings::Reset();
        EngineFixture::TearDown();
    }

    // Ownership moves to MyVideoAd, so the reference is taken before the move. It and mFake are
    // plain pointers to the provider installed last.
    FakeVideoAdProvider& UseScript(std::vector<Load> script) {
        auto fake = std::make_unique<FakeVideoAdProvider>(std::move(script));
        FakeVideoAdProvider& ref = *fake;
        MyVideoAd::SetProviderForTest(std::move(fake));
        mFake = &ref;
        return ref;
    }

    RecordingAdListener& NewListener(const char* name = "Listener") {
        return engine::GameObject::Create(name).AddComponent<RecordingAdListener>();
    }

    // Lets every worker finish before each frame, so each frame drains all that was raised so far.
    void Settle(int frames = 12) {
        // A frame that handles a failure may start the next load, whose worker is joined on the
        // following pass. Twelve frames leave room for three tries, the show and its closing
        // events.
        for (int i = 0; i < frames; ++i) {
            mFake->WaitIdle();
            Step();
        }
        // Joins what the last frame started, so no worker is still raising events while the test
        // checks its results.
        mFake->WaitIdle();
    }

    static void Request(Kind kind, RecordingAdListener& listener) {
        MyVideoAd& ads = MyVideoAd::Instance();
        switch (kind) {
        case Kind::HEAL_STAMINA:
            ads.LoadRewardStamina(listener);
            break;
        case Kind::SOZAI_DUNGEON:
            ads.LoadRewardSozaiDungeon(listener);
            break;
        case Kind::DOUBLE_GET_BONUS:
            ads.LoadDoubleGetBonus(listener);
            break;
        }
    }

    // Not owned, and null until UseScript; Settle needs it set.
    FakeVideoAdProvider* mFake = nullptr;
};

TEST_F(MyVideoAdTest, RetriesAndEventOrderReachTheListenerOnTheMainThread) {
    // The loads and shows fields are exact counts, so a surplus retry fails the case just as a
    // missing one does.
    struct Case {
        const char* name;
        std::vector<Load> script;
        Kind kind;
        std::vector<std::string> heard;
        int loads;
        int shows;
    };
    const std::string notAvailable = std::string("failed:") + MyVideoAd::REASON_NOT_AVAILABLE;
    // The first case holds a fourth, watchable step that must not be reached: three tries are the
    // limit. In "rewarded:1:10" the 1 is the kind's number and the 10 the fake's amount. An ad
    // that reports loaded but is gone at show ends the request at once: the last case stops at 2
    // loads although a third try was left.
    const std::vector<Case> cases = {
        {"three failures",
         {Fake::Fails("no fill 1"), Fake::Fails("no fill 2"), Fake::Fails("no fill 3"), Fake::Watched()},
         Kind::HEAL_STAMINA,
         {"failed:no fill 3"},
         3,
         0},
        {"two failures then watched",
         {Fake::Fails("timeout"), Fake::Fails("timeout"), Fake::Watched()},
         Kind::SOZAI_DUNGEON,
         {"rewarded:1:10", "closed"},
         3,
         1},
        {"watched", {Fake::Watched()}, Kind::DOUBLE_GET_BONUS, {"rewarded:2:10", "closed"}, 1, 1},
        {"closed before the reward", {Fake::ClosedEarly()}, Kind::HEAL_STAMINA, {"closed"}, 1, 1},
        {"loaded but gone at show", {Fake::GoneAtShow()}, Kind::DOUBLE_GET_BONUS, {notAvailable}, 1, 0},
        {"failure then gone at show",
         {Fake::Fails("no fill"), Fake::GoneAtShow()},
         Kind::SOZAI_DUNGEON,
         {notAvailable},
         2,
         0},
    };
    // Indexed by the number of the kind, so the order must follow the enum: stamina 0, sozai 1,
    // double 2.
    const std::string units[] = {"unit-heal", "unit-sozai", "unit-double"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeVideoAdProvider& fake = UseScript(c.script);
        RecordingAdListener& listener = NewListener();
        Request(c.kind, listener);
        Settle();

        EXPECT_EQ(listener.heard, c.heard);
        // Builds a list of c.loads equal ids; the second case expects "unit-sozai" three times, so
        // retries stay with the same unit.
        EXPECT_EQ(fake.loads, std::vector<std::string>(c.loads, units[static_cast<int>(c.kind)]));
        EXPECT_EQ(fake.shows, c.shows);
        // Exactly one entry: retries within a request must not initialize the network again.
        EXPECT_EQ(fake.initializedWith, std::vector<std::string>{"app-7"});
        // Comparing the whole set also fails when the listener heard nothing.
        EXPECT_EQ(listener.threads, std::set<std::thread::id>{std::this_thread::get_id()});
        // Keeps the next check from passing on an empty set. Together they show that the events
        // really started off the main thread and had to be handed over.
        EXPECT_FALSE(fake.EventThreads().empty());
        EXPECT_EQ(fake.EventThreads().count(std::this_thread::get_id()), 0u);
    }
}

TEST_F(MyVideoAdTest, ANewRequestAfterAReportedFailureHasThreeTriesAgain) {
    // The first request uses up a, b and c. The second fails on d and e and succeeds on its third
    // try, which it reaches only if its count starts afresh.
    FakeVideoAdProvider& fake = UseScript({Fake::Fails("a"), Fake::Fails("b"), Fake::Fails("c"),
                                           Fake::Fails("d"), Fake::Fails("e"), Fake::Watched()});
    RecordingAdListener& listener = NewListener();
    MyVideoAd::Instance().LoadRewardStamina(listener);
    Settle();
    ASSERT_EQ(listener.heard, std::vector<std::string>{"failed:c"});

    MyVideoAd::Instance().LoadRewardStamina(listener);
    Settle();
    // The same listener serves both requests, so its list still begins with the first failure.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed:c", "rewarded:0:10", "closed"}));
    EXPECT_EQ(fake.loads.size(), 6u);
}

TEST_F(MyVideoAdTest, EventsWithNothingPendingAreIgnored) {
    // The fourth step is kept for the second request below. A retry set off by the late failure
    // would take it early and raise the loads to 4.
    FakeVideoAdProvider& fake =
        UseScript({Fake::Fails("x"), Fake::Fails("x"), Fake::Fails("x"), Fake::Watched()});
    RecordingAdListener& listener = NewListener();
    MyVideoAd::Instance().LoadRewardStamina(listener);
    Settle();
    ASSERT_EQ(listener.heard, std::vector<std::string>{"failed:x"});

    // After the reported failure the network repeats itself: no retry, no show, nothing heard.
    fake.Raise({{VideoAdEvent::Type::FailedToLoad, "late"},
                {VideoAdEvent::Type::Loaded},
                {VideoAdEvent::Type::Rewarded, "", "coins", 10.0},
                {VideoAdEvent::Type::Closed}});
    Settle();
    EXPECT_EQ(listener.heard, std::vector<std::string>{"failed:x"});
    EXPECT_EQ(fake.loads.size(), 3u);
    EXPECT_EQ(fake.shows, 0);

    // After a closed ad a second reward or close is not passed on either.
    MyVideoAd::Instance().LoadRewardStamina(listener);
    Settle();
    // The sink is still that of the last load, so these events arrive by the normal path, and
    // MyVideoAd has to drop them itself.
    fake.Raise({{VideoAdEvent::Type::Rewarded, "", "coins", 10.0}, {VideoAdEvent::Type::Closed}});
    Settle();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed:x", "rewarded:0:10", "closed"}));
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(MyVideoAdTest, ADestroyedListenerHearsNothing) {
    UseScript({Fake::Fails("x"), Fake::Watched(), Fake::Watched()});
    RecordingAdListener& gone = NewListener("Gone");
    // The listener's own list dies with it, so what it hears is also written to this one, which
    // outlives it.
    std::vector<std::string> goneHeard;
    gone.alsoTo = &goneHeard;
    MyVideoAd::Instance().LoadRewardStamina(gone);
    // The failure has to be raised before the frame runs, or the next Step might find nothing to
    // handle.
    mFake->WaitIdle();
    Step(); // the failure is handled and the retry asked for
    engine::Destroy(gone.GetGameObject());
    Step(); // freed at the end of this frame
    Settle();
    // The retry was already under way, so the ad is still shown once; only its events have nobody
    // to go to.
    EXPECT_EQ(mFake->shows, 1);
    EXPECT_TRUE(goneHeard.empty());
    EXPECT_EQ(ExceptionCount(), 0);

    // The finished request left nothing behind for the next listener.
    RecordingAdListener& next = NewListener("Next");
    MyVideoAd::Instance().LoadDoubleGetBonus(next);
    Settle();
    EXPECT_EQ(next.heard, (std::vector<std::string>{"rewarded:2:10", "closed"}));
}

TEST_F(MyVideoAdTest, ANewRequestReplacesAnUnfinishedOne) {
    // The first request takes the watchable step, the second fails on a, b and c. That makes 1 + 3
    // = 4 loads and leaves the last step unused.
    FakeVideoAdProvider& fake =
        UseScript({Fake::Watched(), Fake::Fails("a"), Fake::Fails("b"), Fake::Fails("c"), Fake::Watched()});
    RecordingAdListener& first = NewListener("First");
    RecordingAdListener& second = NewListener("Second");
    MyVideoAd::Instance().LoadRewardStamina(first);
    fake.WaitIdle(); // the first ad's "loaded" waits in the hand-over queue
    MyVideoAd::Instance().LoadRewardSozaiDungeon(second);
    Settle();
    // The first ad's late "loaded" neither shows anything nor cuts the second request's tries short.
    EXPECT_TRUE(first.heard.empty());
    EXPECT_EQ(second.heard, std::vector<std::string>{"failed:c"});
    EXPECT_EQ(fake.shows, 0);
    EXPECT_EQ(fake.loads.size(), 4u);
}

TEST_F(MyVideoAdTest, AKindWithoutAUnitIdFailsInALaterFrameWithoutAskingTheNetwork) {
    // Replaces the settings from SetUp, so that only the stamina kind still has a unit id.
    engine::Settings::SetForTest(
        {{"adAppId", "app-7"}, {"adUnitIds", {{MyVideoAd::UNIT_HEAL_STAMINA, "unit-heal"}}}});
    FakeVideoAdProvider& fake = UseScript({Fake::Watched()});
    RecordingAdListener& listener = NewListener();
    MyVideoAd::Instance().LoadDoubleGetBonus(listener);
    // The failure must not be reported from inside the call: the caller gets control back before
    // its listener hears anything.
    EXPECT_TRUE(listener.heard.empty());
    Settle();
    EXPECT_EQ(listener.heard,
              std::vector<std::string>{std::string("failed:") + MyVideoAd::REASON_NO_UNIT_ID});
    // The watchable step stays in the script, so the failure came from the missing id and not from
    // the network.
    EXPECT_TRUE(fake.loads.empty());
    EXPECT_EQ(Env().CountOf(engine::LogKind::Error), 1);
}

} // namespace
