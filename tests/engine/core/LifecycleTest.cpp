/*
 * Checks the order and timing of component hooks by comparing a recorded log with an expected one.
 * The hooks of Probe append "object.hook" strings to the global gEvents; a test changes the tree,
 * runs frames with Step or StepFrames, and drains the log with Take, so a comparison covers only
 * what happened since the previous drain. A Take whose result is dropped throws away setup noise.
 * Many tests depend on which hooks run inside the call that causes them and which wait for the
 * next frame.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gEvents;

class Probe : public Component {
public:
    int mSetting = 0;
    // Starts at -1 because 0 is the default of mSetting; a Start that never ran can then be told
    // from one that saw the default.
    int mSettingSeenAtStart = -1;
    int mUpdates = 0;
    int64_t mStartFrame = -1;
    bool mOverlay = false;

    void Awake() override { Log("Awake"); }
    void Start() override {
        Log("Start");
        mSettingSeenAtStart = mSetting;
        mStartFrame = Time::FrameCount();
    }
    void Update() override {
        ++mUpdates;
        Log("Update");
    }
    // Asked by the engine to decide whether OnOverlayDraw is called; a plain Probe answers false
    // and so logs no overlay draw.
    bool WantsOverlayDraw() const override { return mOverlay; }
    void OnOverlayDraw() override { Log("OnOverlayDraw"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }

private:
    // Uses the object's name, not the component's class, so two probes on one object write
    // identical entries.
    void Log(const char* what) { gEvents.push_back(GetGameObject().GetName() + "." + what); }
};

class OverlayProbe : public Probe {
public:
    OverlayProbe() { mOverlay = true; }
};

class Lifecycle : public testsupport::EngineFixture {
protected:
    // The log is global and outlives a test, so entries that an earlier test did not drain are
    // dropped here.
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
    }
    // Swapping with an empty vector returns the entries and clears the log in one step.
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(gEvents);
        return out;
    }
};

using Events = std::vector<std::string>;

TEST_F(Lifecycle, WakeRunsInsideAddComponentAndStartSeesSettingsMadeAfterIt) {
    GameObject& a = GameObject::Create("A");
    Probe& p = a.AddComponent<Probe>();
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
    // Set after Awake has already run but before the first frame, so a Start that sees 7 must have
    // been deferred to Step.
    p.mSetting = 7;
    Step();
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update"}));
    EXPECT_EQ(p.mSettingSeenAtStart, 7);
    Step();
    EXPECT_EQ(Take(), (Events{"A.Update"}));
}

TEST_F(Lifecycle, StartRunsParentBeforeChildWhateverTheOrderOfAdding) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent);
    GameObject& grandChild = GameObject::Create("G", &child);
    // Added deepest first, the reverse of the expected order, so running hooks in order of adding
    // would fail.
    grandChild.AddComponent<Probe>();
    child.AddComponent<Probe>();
    parent.AddComponent<Probe>();
    Take();
    Step();
    // The three Starts come before the first Update: starting is a pass of its own, not
    // interleaved object by object.
    EXPECT_EQ(Take(), (Events{"P.Start", "C.Start", "G.Start", "P.Update", "C.Update", "G.Update"}));
}

TEST_F(Lifecycle, LargeBatchesStartInTreeOrderToo) {
    std::vector<GameObject*> parents;
    for (int i = 0; i < 20; ++i) {
        GameObject& parent = GameObject::Create("P" + std::to_string(i));
        GameObject& child = GameObject::Create("C" + std::to_string(i), &parent);
        // The children get their probes before any parent does, and the parents below get theirs
        // from last to first, so order of adding disagrees with tree order throughout.
        child.AddComponent<Probe>();
        parents.push_back(&parent);
    }
    GameObject::Create("Off").SetActive(false);
    for (auto it = parents.rbegin(); it != parents.rend(); ++it)
        (*it)->AddComponent<Probe>();
    // Disabled before its first frame, P0 must be skipped without holding back its child, which is
    // why the expected list opens with C0.Start alone and holds 39 entries for 40 probes.
    parents[0]->GetComponent<Probe>()->SetEnabled(false);
    Take();
    Step();
    Events starts;
    for (const auto& e : Take()) {
        if (e.ends_with(".Start")) starts.push_back(e);
    }
    Events expected{"C0.Start"};
    for (int i = 1; i < 20; ++i) {
        expected.push_back("P" + std::to_string(i) + ".Start");
        expected.push_back("C" + std::to_string(i) + ".Start");
    }
    EXPECT_EQ(starts, expected);
    parents[0]->GetComponent<Probe>()->SetEnabled(true);
    Step();
    // Index 0 is the P0.OnEnable logged by SetEnabled, so the late Start is the second entry,
    // ahead of that frame's updates.
    EXPECT_EQ(Take().at(1), "P0.Start");
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesAndStartsOnFirstActivation) {
    GameObject& a = GameObject::Create("A");
    a.SetActive(false);
    Probe& p = a.AddComponent<Probe>();
    StepFrames(2);
    // Adding a component to an inactive object logs nothing at all: even Awake waits for the
    // activation.
    EXPECT_TRUE(Take().empty());
    a.SetActive(true);
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update"}));
    // Two frames passed while inactive, so the first Start falls in frame 3.
    EXPECT_EQ(p.mStartFrame, 3);
}

TEST_F(Lifecycle, ChildUnderInactiveParentFollowsTheParentsActivation) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent);
    child.AddComponent<Probe>();
    Step();
    Take();
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // The child's own flag stays true; only the combined state changes, which lets it come back
    // with the parent without a call on the child.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_EQ(Take(), (Events{"C.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    Step();
    // No second C.Start: it ran in the first Step, and switching off and on repeats only OnEnable.
    EXPECT_EQ(Take(), (Events{"C.OnEnable", "C.Update"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndHooksFireOnEachChange) {
    GameObject& a = GameObject::Create("A");
    Probe& p = a.AddComponent<Probe>();
    Step();
    Take();
    p.SetEnabled(false);
    // The repeated call changes nothing and must not log a second OnDisable.
    p.SetEnabled(false);
    Step();
    p.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnEnable", "A.Update"}));
}

TEST_F(Lifecycle, ComponentDisabledBeforeItsStartStartsWhenEnabled) {
    GameObject& a = GameObject::Create("A");
    Probe& p = a.AddComponent<Probe>();
    p.SetEnabled(false);
    StepFrames(2);
    // Drops Awake, OnEnable and OnDisable from the setup, so the check below begins with the
    // enabling.
    Take();
    p.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Events{"A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(Lifecycle, ComponentRemovedBeforeItsStartNeverStartsNorUpdates) {
    GameObject& a = GameObject::Create("A");
    Probe& p = a.AddComponent<Probe>();
    Destroy(p);
    // Drained after Destroy on purpose: OnDisable and OnDestroy are still expected below, so they
    // must run during the following frames, not inside Destroy.
    Take();
    StepFrames(2);
    EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(a.ComponentCount(), 0);
}

TEST_F(Lifecycle, OverlayDrawFollowsEveryUpdateOnlyForComponentsThatAskForIt) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    // The probe on B is added before the one on A, yet A updates first because it is the earlier
    // root.
    b.AddComponent<OverlayProbe>();
    a.AddComponent<Probe>();
    Step();
    // The first frame also contains the Starts; dropping it leaves a plain frame to compare.
    Take();
    Step();
    EXPECT_EQ(Take(), (Events{"A.Update", "B.Update", "B.OnOverlayDraw"}));
}

TEST_F(Lifecycle, ApplicationPauseReachesWokenComponentsOfActiveObjectsOnly) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    a.AddComponent<Probe>();
    b.AddComponent<Probe>();
    // B was awake before it was switched off, so being inactive is what keeps the pause from it.
    b.SetActive(false);
    Take();
    Env().Engine().SetApplicationPaused(true);
    Env().Engine().SetApplicationPaused(false);
    EXPECT_EQ(Take(), (Events{"A.Pause", "A.Resume"}));
}

TEST_F(Lifecycle, ComponentsAreFoundByExactClassOrByInterface) {
    GameObject& a = GameObject::Create("A");
    OverlayProbe& overlay = a.AddComponent<OverlayProbe>();
    Probe& plain = a.AddComponent<Probe>();
    // GetComponent matches the exact class, so it passes over the OverlayProbe added earlier,
    // while GetComponentOf accepts derived classes and returns that first one.
    EXPECT_EQ(a.GetComponent<Probe>(), &plain);
    EXPECT_EQ(a.GetComponent<OverlayProbe>(), &overlay);
    EXPECT_EQ(a.GetComponentOf<Probe>(), &overlay);
    EXPECT_EQ(a.GetComponentOf<Component>(), &overlay);
    GameObject& child = GameObject::Create("C", &a);
    Probe& inChild = child.AddComponent<Probe>();
    EXPECT_EQ(child.GetComponentInChildren<Probe>(), &inChild);
    // Counts the object itself as well as its descendants, and derived classes too: overlay, plain
    // and inChild. Without the true argument, the search leaves out inactive objects.
    EXPECT_EQ(a.GetComponentsInChildren<Probe>().size(), 3u);
    child.SetActive(false);
    EXPECT_EQ(a.GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(a.GetComponentsInChildren<Probe>(true).size(), 3u);
}

} // namespace
