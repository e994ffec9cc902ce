/*
 * Checks how scenes are requested, swapped and searched. LoadScene only records a request, which
 * is carried out during a Step: the old objects are torn down, the new ones wake, and they start
 * in the following frame. Scenes come either from builder functions registered by name or from
 * JSON files, and the probe components write what happens to the global gEvents. Static state,
 * such as registered scenes and the Manager instance, outlives a scene, so tests that add it also
 * remove it.
 */
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by every component here; SetUp empties it, and some tests do so again after building
// their objects.
std::vector<std::string> gEvents;

class SceneProbe : public Component {
public:
    std::string mLabel;
    int64_t mStartFrame = -1;
    void Bind(Binder& b) override { b.Field("label", mLabel); }
    void Awake() override { gEvents.push_back("Awake " + GetGameObject().GetName()); }
    void Start() override {
        mStartFrame = Time::FrameCount();
        gEvents.push_back("Start " + GetGameObject().GetName());
    }
    void OnDestroy() override { gEvents.push_back("OnDestroy " + GetGameObject().GetName()); }
};

// Adds nothing of its own; it exists so that a search for SceneProbe can be answered by a derived
// class.
class SpecialProbe : public SceneProbe {};

class SceneLoader : public Component {
public:
    std::string mTarget;
    void Update() override {
        // An empty target means nothing to load, which makes the request below happen once rather
        // than in every Update.
        if (mTarget.empty()) return;
        SceneManager::LoadScene(mTarget);
        // Logged right after the request to show that the old scene is still the active one and
        // this loader can still be found in it.
        gEvents.push_back("after request: " + SceneManager::GetActiveSceneName() +
                          (SceneManager::FindObjectOfType<SceneLoader>() == this ? " with loader" : ""));
        mTarget.clear();
    }
};

// The found-by-type singleton pattern of the game's managers.
class Manager : public Component {
public:
    // Static, so it carries over from scene to scene and from test to test; the test that uses it
    // resets it before and after.
    static inline Ref<Manager> sInstance;
    static inline int sStarts = 0;
    void Awake() override {
        // The first manager to wake finds itself here. A later copy finds the reference already
        // set to the survivor and takes the branch below.
        if (!sInstance) sInstance = Ref<Manager>(SceneManager::FindObjectOfType<Manager>());
        if (sInstance.Get() != this) {
            Destroy(GetGameObject());
            // Returning here keeps the copy from also being marked to survive the next load.
            return;
        }
        SceneManager::DontDestroyOnLoad(GetGameObject());
    }
    void Start() override { ++sStarts; }
};

class Scenes : public testsupport::EngineFixture {
protected:
    // Scene files name components by string, so the class must be registered before a file using
    // it loads; once for the suite is enough.
    static void SetUpTestSuite() { ComponentRegistry::Register<SceneProbe>("SceneProbe"); }
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
        SceneManager::RegisterScene("Second", [] {
            GameObject::Create("X").AddComponent<SceneProbe>();
            GameObject::Create("Y").AddComponent<SceneProbe>();
        });
        // Gives each test a named, empty active scene to begin with; the checks on "First" rely on
        // it.
        SceneManager::CreateEmptyScene("First");
    }
    void TearDown() override {
        SceneManager::UnregisterScene("Second");
        EngineFixture::TearDown();
    }
};

TEST_F(Scenes, LoadRequestedInFrameNIsVisibleInFrameNPlusOne) {
    GameObject& old = GameObject::Create("Old");
    old.AddComponent<SceneProbe>();
    SceneLoader& loader = old.AddComponent<SceneLoader>();
    loader.mTarget = "Second";
    gEvents.clear();
    Step();
    // Index 0 is the SceneProbe's "Start Old", logged earlier in the same frame.
    EXPECT_EQ(gEvents.at(1), "after request: First with loader");
    // The request made in Update has been carried out by the time the same Step returns.
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
    ASSERT_NE(SceneManager::FindObjectOfType<SceneProbe>(), nullptr);
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>()->GetGameObject().GetName(), "X");
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneLoader>(), nullptr);
    Step();
    // The new objects woke in frame 1 but start only in frame 2.
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>()->mStartFrame, 2);
}

TEST_F(Scenes, OldSceneIsTornDownAndEveryNewObjectWakesBeforeAnyStarts) {
    GameObject::Create("Old").AddComponent<SceneProbe>();
    Step();
    gEvents.clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetPendingSceneName(), "Second");
    Step();
    // One Step swaps the scenes and wakes X and Y, the next one starts them.
    Step();
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"OnDestroy Old", "Awake X", "Awake Y", "Start X", "Start Y"}));
}

TEST_F(Scenes, ObjectsMarkedToSurviveStayAcrossLoads) {
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& child = GameObject::Create("Child", &keeper);
    child.AddComponent<SceneProbe>();
    // Marked on the child, but the whole tree up to its root must survive: Keeper is what the root
    // list holds afterwards.
    SceneManager::DontDestroyOnLoad(child);
    Ref<GameObject> ref = keeper.GetRef();
    GameObject::Create("Gone");
    SceneManager::LoadScene("Second");
    Step();
    SceneManager::LoadScene("Second");
    Step();
    EXPECT_TRUE(ref.IsAlive());
    std::vector<std::string> roots;
    for (GameObject* r : SceneManager::GetRootObjects())
        roots.push_back(r->GetName());
    // After two loads there is one X and one Y: the second load removed those of the first, while
    // the survivor stays at the front.
    EXPECT_EQ(roots, (std::vector<std::string>{"Keeper", "X", "Y"}));
}

TEST_F(Scenes, FindObjectOfTypeReturnsTheFirstActiveEnabledOneInTreeOrder) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& bChild = GameObject::Create("BChild", &b);
    auto& inactive = a.AddComponent<SceneProbe>();
    auto& disabled = b.AddComponent<SceneProbe>();
    auto& special = bChild.AddComponent<SpecialProbe>();
    a.SetActive(false);
    // Disabling the component on B does not hide its child, so the search goes on to BChild and
    // accepts the derived class.
    disabled.SetEnabled(false);
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>(), &special);
    EXPECT_EQ(SceneManager::FindObjectOfType<SpecialProbe>(), &special);
    a.SetActive(true);
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>(), &inactive);
    Destroy(inactive);
    // No frame has run since Destroy, so an object waiting to be destroyed must already be left
    // out of searches.
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>(), &special);
    GameObject& survivor = GameObject::Create("Survivor");
    auto& kept = survivor.AddComponent<SceneProbe>();
    SceneManager::DontDestroyOnLoad(survivor);
    // The survivor was created last but is now searched before the objects of the ordinary scene.
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>(), &kept);
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneLoader>(), nullptr);
}

TEST_F(Scenes, FindObjectOfTypeKeepsTreeOrderAmongManyCandidates) {
    GameObject& list = GameObject::Create("List");
    std::vector<SceneProbe*> probes;
    for (int i = 0; i < 40; ++i)
        probes.push_back(&GameObject::Create("Item", &list).AddComponent<SceneProbe>());
    // The probe created last is moved to the front, so a search by age and a search by tree order
    // give different answers among the 40.
    list.GetChild(39)->SetAsFirstSibling();
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>(), probes[39]);
    probes[39]->SetEnabled(false);
    EXPECT_EQ(SceneManager::FindObjectOfType<SceneProbe>(), probes[0]);
}

TEST_F(Scenes, SingletonCopyBroughtByALaterSceneRemovesItselfWhenItWakes) {
    Manager::sInstance.Reset();
    Manager::sStarts = 0;
    SceneManager::RegisterScene("WithManager", [] {
        GameObject::Create("Manager").AddComponent<Manager>();
        GameObject::Create("Content").AddComponent<SceneProbe>();
    });
    SceneManager::LoadScene("WithManager");
    Step();
    Manager* first = Manager::sInstance.Get();
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene("WithManager");
    Step();
    // A second frame gives a wrongly kept copy the chance to start; the count of 1 shows that only
    // the first manager did.
    Step();
    EXPECT_EQ(Manager::sInstance.Get(), first);
    EXPECT_EQ(Manager::sStarts, 1);
    int managers = 0;
    for (GameObject* root : SceneManager::GetRootObjects())
        managers += root->GetName() == "Manager" ? 1 : 0;
    EXPECT_EQ(managers, 1);
    SceneManager::UnregisterScene("WithManager");
    Manager::sInstance.Reset();
}

TEST_F(Scenes, SceneFileLoadsByNameWithItsReferences) {
    Env().WriteAsset("Scenes/Title.json", R"({
        "objects": [
            {"name": "Canvas", "children": [
                {"name": "Logo", "components": [{"class": "SceneProbe", "properties": {"label": "タイトル"}}]}
            ]},
            {"name": "Other", "active": false}
        ]
    })");
    // No builder is registered under this name, so it is found as the file Scenes/Title.json.
    SceneManager::LoadScene("Title");
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Title");
    auto* probe = SceneManager::FindObjectOfType<SceneProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->mLabel, "タイトル");
    EXPECT_EQ(probe->GetGameObject().GetPath(), "Canvas/Logo");
    // The inactive "Other" still counts as a root.
    EXPECT_EQ(SceneManager::GetRootObjects().size(), 2u);
}

TEST_F(Scenes, SceneFileThatFailsToBuildIsLoggedAndLeavesNothingHalfBuilt) {
    Env().WriteAsset("Scenes/Broken.json",
                     R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})");
    GameObject::Create("Old");
    SceneManager::LoadScene("Broken");
    Step();
    EXPECT_EQ(ExceptionCount(), 1);
    // The file parses, so the old scene is already gone when the unknown class stops the build;
    // the part that was built must be removed too, leaving no roots under the new name.
    EXPECT_EQ(SceneManager::GetRootObjects().size(), 0u);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Broken");
}

TEST_F(Scenes, UnreadableSceneFileIsLoggedAndTheOldSceneStays) {
    Env().WriteAsset("Scenes/Garbled.json", "{\"objects\": [");
    GameObject::Create("Old");
    SceneManager::LoadScene("Garbled");
    Step();
    EXPECT_EQ(ExceptionCount(), 1);
    // Here the JSON itself does not parse, which is noticed before the old scene is touched, so
    // both its name and its object remain.
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First");
    EXPECT_EQ(SceneManager::GetRootObjects().size(), 1u);
}

TEST_F(Scenes, UnknownSceneIsRefusedAtOnce) {
    EXPECT_THROW(SceneManager::LoadScene("NoSuchScene"), GameError);
    // A name that would climb out of the scene folder is refused in the same way as an unknown
    // one.
    EXPECT_THROW(SceneManager::LoadScene("../escape"), GameError);
    // A refused request must not stay pending, or a later frame would try to load it.
    EXPECT_TRUE(SceneManager::GetPendingSceneName().empty());
}

} // namespace
