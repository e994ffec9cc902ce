/*
 * Checks the two stages of destruction: Destroy marks an object, and the end of the frame step
 * runs the OnDestroy callbacks and then frees memory. Hooked components write both stages to the
 * shared gEvents list, so the tests can compare their order. Ref handles stay usable until the
 * memory goes and then report themselves dead. Other tests cover services that hold listeners,
 * engine shutdown and objects placed under a parent that is already marked.
 */
#include "engine/core/Component.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all Hooked components, whose destructors also write to it when a fixture is torn down,
// so SetUp clears it before each test.
std::vector<std::string> gEvents;

class Hooked : public Component {
public:
    std::function<void(Hooked&)> mOnUpdate;
    std::function<void(Hooked&)> mOnDestroy;
    Ref<GameObject> mPeer;
    std::string mPeerNameAtDestroy;
    int mUpdates = 0;

    ~Hooked() override { gEvents.push_back("free " + mName); }
    // The name is copied here so that the destructor can log it without reaching for the owning
    // game object.
    void Awake() override { mName = GetGameObject().GetName(); }
    void Update() override {
        ++mUpdates;
        if (mOnUpdate) mOnUpdate(*this);
    }
    void OnDestroy() override {
        gEvents.push_back("OnDestroy " + mName);
        // Reads the peer during teardown; this works only while callbacks run before any object of
        // the frame is freed.
        if (mPeer) mPeerNameAtDestroy = mPeer->GetName();
        if (mOnDestroy) mOnDestroy(*this);
    }

private:
    std::string mName;
};

class IListener {
public:
    virtual ~IListener() = default;
    virtual void OnNews(int value) = 0;
};

class ListeningComponent : public Component, public IListener {
public:
    int mLast = 0;
    void OnNews(int value) override { mLast = value; }
};

// A plain service that outlives scene objects, as the game's managers do.
class NewsService {
public:
    void Add(IListener& listener) { mListeners.emplace_back(listener); }
    int Publish(int value) {
        int delivered = 0;
        // Walks a copy of the list, so a listener may call Add from OnNews without invalidating
        // the loop. Entries of dead components give null and are not counted, but they stay in the
        // list.
        for (auto& l : std::vector<Ref<IListener>>(mListeners)) {
            if (IListener* target = l.Get()) {
                target->OnNews(value);
                ++delivered;
            }
        }
        return delivered;
    }

private:
    std::vector<Ref<IListener>> mListeners;
};

class DestroyTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
    }
};

TEST_F(DestroyTest, CodeLaterInTheSameHandlerStillReadsTheObject) {
    GameObject& root = GameObject::Create("Root");
    GameObject& victim = GameObject::Create("Victim", &root);
    Ref<GameObject> handle = victim.GetRef();
    bool sawAlive = false;
    bool foundByPath = false;
    std::string name;
    Hooked& h = GameObject::Create("Killer").AddComponent<Hooked>();
    h.mOnUpdate = [&](Hooked& self) {
        // Acts in the first update only, since victim would be a dangling reference in later
        // frames.
        if (self.mUpdates != 1) return;
        Destroy(victim);
        sawAlive = handle.IsAlive() && victim.IsMarkedForDestroy();
        foundByPath = root.Find("Victim") == &victim;
        name = handle->GetName();
    };
    Step();
    EXPECT_TRUE(sawAlive);
    EXPECT_TRUE(foundByPath);
    EXPECT_EQ(name, "Victim");
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(root.Find("Victim"), nullptr);
    EXPECT_EQ(root.ChildCount(), 0);
}

// Three Hooked components sit on A, B and BChild, so six events are expected: three OnDestroy
// entries and then three frees. A and B also read each other's names, which would touch freed
// memory if the stages were mixed per object.
TEST_F(DestroyTest, EveryDestroyCallbackOfTheFrameRunsBeforeAnyMemoryIsFreed) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& bChild = GameObject::Create("BChild", &b);
    Hooked& ha = a.AddComponent<Hooked>();
    Hooked& hb = b.AddComponent<Hooked>();
    bChild.AddComponent<Hooked>();
    ha.mPeer = b.GetRef();
    hb.mPeer = a.GetRef();
    Destroy(a);
    Destroy(b);
    Step();
    ASSERT_EQ(gEvents.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gEvents[static_cast<std::size_t>(i)].rfind("OnDestroy", 0), 0u)
            << gEvents[static_cast<std::size_t>(i)];
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(gEvents[static_cast<std::size_t>(i)].rfind("free", 0), 0u)
            << gEvents[static_cast<std::size_t>(i)];
}

TEST_F(DestroyTest, PeerDestroyedInTheSameFrameIsStillReadableInOnDestroy) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    std::string seen;
    Hooked& ha = a.AddComponent<Hooked>();
    ha.mPeer = b.GetRef();
    ha.mOnDestroy = [&](Hooked& self) { seen = self.mPeerNameAtDestroy; };
    // B is destroyed before A, so A's callback runs when B's teardown has already begun and must
    // still read its name.
    Destroy(b);
    Destroy(a);
    Step();
    EXPECT_EQ(seen, "B");
}

TEST_F(DestroyTest, DestroyFromADestroyCallbackJoinsTheSameTeardown) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    Ref<GameObject> rb = b.GetRef();
    b.AddComponent<Hooked>();
    Hooked& ha = a.AddComponent<Hooked>();
    // B is first marked while the callbacks are running. One Step must still finish both objects,
    // with B's callback ahead of the first free.
    ha.mOnDestroy = [&](Hooked&) { Destroy(b); };
    Destroy(a);
    Step();
    EXPECT_FALSE(rb.IsAlive());
    EXPECT_EQ(gEvents, (std::vector<std::string>{"OnDestroy A", "OnDestroy B", "free A", "free B"}));
}

TEST_F(DestroyTest, DeadRefRefusesToDereference) {
    GameObject& a = GameObject::Create("A");
    Hooked& h = a.AddComponent<Hooked>();
    Ref<Hooked> rc = h.GetRef<Hooked>();
    // A handle converted to the base type follows the same object, so it dies together with rc.
    Ref<Component> asBase = rc;
    Ref<GameObject> ro = a.GetRef();
    EXPECT_TRUE(rc && asBase && ro);
    EXPECT_EQ(rc.Get(), &h);
    Destroy(a);
    // The component is only marked so far; its handles die during the step.
    EXPECT_TRUE(rc.IsAlive());
    Step();
    EXPECT_FALSE(rc);
    EXPECT_FALSE(asBase.IsAlive());
    EXPECT_EQ(rc.Get(), nullptr);
    EXPECT_THROW(rc->mUpdates++, DeadReferenceError);
    EXPECT_THROW((void)*ro, DeadReferenceError);
    Ref<GameObject> empty;
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_THROW((void)empty->GetName(), DeadReferenceError);
}

TEST_F(DestroyTest, ListenerHeldByAServiceReceivesNothingOnceItsComponentIsDestroyed) {
    NewsService service;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& la = a.AddComponent<ListeningComponent>();
    auto& lb = b.AddComponent<ListeningComponent>();
    service.Add(la);
    service.Add(lb);
    EXPECT_EQ(service.Publish(1), 2);
    // Only the component is destroyed here and object A stays, so delivery falls from 2 to 1.
    // Destroying the whole object B then brings it to 0.
    Destroy(la);
    Step();
    EXPECT_EQ(service.Publish(2), 1);
    EXPECT_EQ(lb.mLast, 2);
    Destroy(b);
    Step();
    EXPECT_EQ(service.Publish(3), 0);
}

TEST_F(DestroyTest, RefToANonEngineObjectIsRefused) {
    struct Plain : IListener {
        void OnNews(int) override {}
    } plain;
    // A Ref needs an engine object to track. The plain listener has none, so building the handle
    // fails at once instead of giving one that could not notice the object's end.
    EXPECT_THROW(Ref<IListener>{plain}, ArgumentError);
}

TEST_F(DestroyTest, EngineShutdownRunsEveryDestroyCallback) {
    GameObject::Create("A").AddComponent<Hooked>();
    GameObject& b = GameObject::Create("B");
    GameObject::Create("C", &b).AddComponent<Hooked>();
    Step();
    // Shuts the engine down by hand so the events can be checked inside the test. SetUp then
    // starts a new one for the framework's own TearDown, and it clears gEvents, so it has to come
    // after the check.
    TearDown();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"OnDestroy A", "OnDestroy C", "free A", "free C"}));
    SetUp();
}

} // namespace

namespace {

TEST_F(DestroyTest, ObjectMovedUnderADestroyedParentGoesDownWithItAndGetsItsCallback) {
    GameObject& doomed = GameObject::Create("Doomed");
    GameObject& mover = GameObject::Create("Mover");
    mover.AddComponent<Hooked>();
    Ref<GameObject> ref = mover.GetRef();
    Destroy(doomed);
    // Mover joins after Doomed was marked, and Late is created under it later still. Teardown must
    // therefore take the children present when it runs, and call each one's OnDestroy exactly
    // once.
    mover.SetParent(&doomed);
    GameObject::Create("Late", &doomed).AddComponent<Hooked>();
    Step();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "OnDestroy Mover"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "OnDestroy Late"), 1);
}

} // namespace
