/*
 * Drives the engine with a component that changes the object tree at random from its own lifecycle
 * hooks and tasks, to show that the tree stays well formed. Each seed gets its own generator and
 * pool, which the component reaches through static pointers, so both must be set before the first
 * one is added. Objects are picked from the pool and changed, and new ones join it. After each
 * frame the test drops dead references and walks the survivors up to a scene root; at the end it
 * switches scenes and expects nothing to be left.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

// Handlers that reshape the tree while the frame runs: the engine must neither crash nor touch
// freed memory (the suite runs under the address sanitizer), whatever the order of operations.
class Chaos : public Component {
public:
    static inline std::mt19937* sRandom = nullptr;
    static inline std::vector<Ref<GameObject>>* sPool = nullptr;
    int mTicks = 0;

    void Awake() override { Act(); }
    void Start() override { Act(); }
    void Update() override { Act(); }
    void OnDisable() override {
        if (Roll(4) == 0) Act();
    }
    void OnDestroy() override { Act(); }

    Task Wander() {
        while (true) {
            ++mTicks;
            Act();
            // Half of the waits last one frame, the others 0, 0.02 or 0.04 seconds, so with frames
            // of 0.01 seconds the tasks drift apart and wake in different frames.
            if (Roll(2) == 0) {
                co_await NextFrame();
            } else {
                co_await WaitSeconds(0.02f * static_cast<float>(Roll(3)));
            }
        }
    }

    // The generator yields the same numbers for a seed on every platform, so a failing seed can be
    // replayed. n must not be 0.
    static unsigned Roll(unsigned n) { return (*sRandom)() % n; }

    static GameObject* Pick() {
        std::vector<GameObject*> alive;
        for (auto& r : *sPool) {
            if (GameObject* o = r.Get()) alive.push_back(o);
        }
        if (alive.empty()) return nullptr;
        return alive[Roll(static_cast<unsigned>(alive.size()))];
    }

    // Counts acts nested inside one another: depths 0 to 3 may still act, so at most four are open
    // at once.
    static inline int sDepth = 0;

    void Act() {
        // Hooks run inside the calls that act, so acting is bounded to keep the recursion finite.
        if (sPool->size() > 300 || sDepth > 3) return;
        ++sDepth;
        ActOnce();
        --sDepth;
    }

    void ActOnce() {
        GameObject* target = Pick();
        switch (Roll(9)) {
        case 0:
            sPool->push_back(GameObject::Create("N", Roll(2) == 0 ? target : nullptr).GetRef());
            break;
        case 1:
            if (target != nullptr && Roll(3) == 0) Destroy(*target);
            break;
        case 2:
            if (target != nullptr) target->SetActive(!target->IsActiveSelf());
            break;
        case 3: {
            GameObject* parent = Pick();
            if (target != nullptr) {
                try {
                    // The second pick can be the target itself or an object below it, so a refusal
                    // by exception is an accepted outcome.
                    target->SetParent(Roll(3) == 0 ? nullptr : parent);
                } catch (const std::exception&) {}
            }
            break;
        }
        case 4:
            if (target != nullptr && Roll(3) == 0) target->AddComponent<Chaos>();
            break;
        case 5:
            if (target != nullptr) {
                if (auto* c = target->GetComponent<Chaos>()) c->SetEnabled(!c->IsEnabled());
            }
            break;
        case 6:
            // StartTask on an inactive object is refused with a logged error, so only active ones
            // are tried.
            if (target != nullptr && target->IsActiveInHierarchy()) {
                if (auto* c = target->GetComponent<Chaos>(); c != nullptr && !c->IsMarkedForDestroy())
                    c->StartTask(c->Wander());
            }
            break;
        case 7:
            if (target != nullptr && Roll(4) == 0) sPool->push_back(Instantiate(*target, Pick()).GetRef());
            break;
        case 8:
            if (target != nullptr) {
                if (auto* c = target->GetComponent<Chaos>()) Destroy(*c);
            }
            break;
        }
    }
};

using Stress = testsupport::EngineFixture;

TEST_F(Stress, RandomTreeSurgeryDuringFramesStaysConsistent) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        std::vector<Ref<GameObject>> pool;
        Chaos::sRandom = &random;
        Chaos::sPool = &pool;
        for (int i = 0; i < 20; ++i) {
            // Seeds with an even index become roots; the others hang under the newest pooled
            // object, which may be one that a hook created in the meantime.
            GameObject& o =
                GameObject::Create("Seed", i % 2 == 0 || pool.empty() ? nullptr : pool.back().Get());
            pool.push_back(o.GetRef());
            o.AddComponent<Chaos>();
        }
        for (int frame = 0; frame < 100; ++frame) {
            Step(0.01f);
            // Dead references must go first, because the loop below uses the result of Get without
            // a null check.
            std::erase_if(pool, [](const Ref<GameObject>& r) { return !r.IsAlive(); });
            for (auto& r : pool) {
                // Every living object is reachable from a root of a loaded scene through its parents.
                GameObject* o = r.Get();
                ASSERT_FALSE(o->IsMarkedForDestroy());
                while (o->GetParent() != nullptr)
                    o = o->GetParent();
                auto roots = SceneManager::GetRootObjects();
                ASSERT_NE(std::find(roots.begin(), roots.end(), o), roots.end());
            }
        }
        // Changing the scene must remove the whole tree, including whatever the handlers create
        // while the old scene goes away.
        SceneManager::CreateEmptyScene("Next");
        Step();
        std::erase_if(pool, [](const Ref<GameObject>& r) { return !r.IsAlive(); });
        EXPECT_TRUE(pool.empty()) << "seed " << seed;
    }
    // Both pointers refer to locals of the loop body, which no longer exist here.
    Chaos::sPool = nullptr;
    Chaos::sRandom = nullptr;
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
