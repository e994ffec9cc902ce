/*
 * Steps an Animator through simulated frames and checks the state it reports, the alpha and scale
 * its tracks write, and its end event. SetUp builds the animated object from a JSON template and
 * records ended state names in mEnded. Each test then picks a state with Play or leaves the
 * default one, advances time with Step, and reads the animator or the objects it moves. Expected
 * values follow from the sum of the steps so far.
 */
#include "engine/ui/Animator.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class AnimatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Idle loops and has no tracks, so it leaves alpha and scale alone. Levelup raises alpha
        // from 0 to 1 over its 0.5 s, and its second track brings the child Star from scale 2 to 1
        // in the first 0.25 s.
        GameObject& effect = FromJson({
            {"name", "Effect"},
            {"components",
             {{{"class", "CanvasGroup"}},
              {{"class", "Animator"},
               {"properties",
                {{"defaultState", "Idle"},
                 {"states",
                  {{{"name", "Idle"}, {"duration", 1.0}, {"loop", true}},
                   {{"name", "Levelup"},
                    {"duration", 0.5},
                    {"tracks",
                     {{{"property", "alpha"}, {"keys", {{0.0, 0.0}, {0.5, 1.0}}}},
                      {{"target", "Star"},
                       {"property", "scale"},
                       {"keys", {{0.0, 2.0}, {0.25, 1.0}}}}}}}}}}}}}},
            {"children", {{{"name", "Star"}}}},
        });
        mAnimator = effect.GetComponent<Animator>();
        mGroup = effect.GetComponent<CanvasGroup>();
        mAnimator->OnStateEnded().AddListener([this](const std::string& s) { mEnded.push_back(s); });
    }

    Animator* mAnimator = nullptr;
    CanvasGroup* mGroup = nullptr;
    std::vector<std::string> mEnded;
};

} // namespace

TEST_F(AnimatorTest, StatePlayedByNameEndsAfterItsDuration) {
    Step(0.1f);
    EXPECT_EQ(mAnimator->GetCurrentStateName(), "Idle");
    mAnimator->Play("Levelup");
    EXPECT_FLOAT_EQ(mAnimator->GetStateDuration("Levelup"), 0.5f);
    // No Step has run since Play, so alpha 0 shows that the first keys are applied at once.
    EXPECT_FLOAT_EQ(mGroup->GetAlpha(), 0.0f);
    for (int i = 0; i < 4; ++i) {
        Step(0.1f);
    }
    // Four steps make 0.4 s: alpha is 0.4 / 0.5 = 0.8, while the scale track is past its last key
    // at 0.25 s and holds 1.
    EXPECT_FALSE(mAnimator->IsStateEnded());
    EXPECT_NEAR(mGroup->GetAlpha(), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(mGroup->GetGameObject().Find("Star")->Rect().GetLocalScale().x, 1.0f);
    Step(0.1f);
    EXPECT_TRUE(mAnimator->IsStateEnded());
    EXPECT_FLOAT_EQ(mGroup->GetAlpha(), 1.0f);
    EXPECT_EQ(mEnded, (std::vector<std::string>{"Levelup"}));
    // A step past the end must not report the same end a second time.
    Step(0.1f);
    EXPECT_EQ(mEnded.size(), 1u);
}

TEST_F(AnimatorTest, FreezesAtTimeScaleZero) {
    mAnimator->Play(Animator::StringToHash("Levelup"));
    Step(0.2f);
    Time::SetTimeScale(0.0f);
    // Ten steps of 0.2 s would pass the 0.5 s end four times over, yet at scale 0 the state time
    // stays at 0.2 s. With the scale back at 1, the last 0.3 s completes the state.
    for (int i = 0; i < 10; ++i) {
        Step(0.2f);
    }
    EXPECT_NEAR(mAnimator->GetStateTime(), 0.2f, 1e-5f);
    EXPECT_FALSE(mAnimator->IsStateEnded());
    Time::SetTimeScale(1.0f);
    Step(0.3f);
    EXPECT_TRUE(mAnimator->IsStateEnded());
}

TEST_F(AnimatorTest, LoopingStateNeverEndsAndUnknownStateIsIgnored) {
    Step(0.1f);
    // About 3.1 s in all, so the 1 s loop has wrapped around several times without counting as
    // ended.
    for (int i = 0; i < 30; ++i) {
        Step(0.1f);
    }
    EXPECT_FALSE(mAnimator->IsStateEnded());
    mAnimator->Play("Nope");
    EXPECT_EQ(mAnimator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TemplateWithUnknownPropertyFailsNamingTheField) {
    const nlohmann::json bad = {
        {"name", "Bad"},
        {"components",
         {{{"class", "Animator"},
           {"properties",
            {{"states",
              {{{"name", "A"}, {"duration", 1}, {"tracks", {{{"property", "wobble"}, {"keys", {}}}}}}}}}}}}},
    };
    try {
        FromJson(bad);
        FAIL() << "expected a load error";
    } catch (const AssetLoadError& e) {
        // The message has to hold both the failing property and the bad value inside it, so that
        // the spot in the template can be found.
        EXPECT_NE(std::string(e.what()).find("states"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("wobble"), std::string::npos) << e.what();
    }
}

TEST_F(AnimatorTest, ACopyPlaysItsOwnStatesOnItsOwnObjects) {
    GameObject& copy = Instantiate(mAnimator->GetGameObject());
    Animator* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    copied->Play("Levelup");
    Step(0.1f);
    // At 0.1 s alpha is 0.1 / 0.5 = 0.2 and the scale is 2 - 0.1 / 0.25 = 1.6. The copy's track
    // must reach the Star under the copy, not the original one.
    EXPECT_NEAR(copy.GetComponent<CanvasGroup>()->GetAlpha(), 0.2f, 1e-4f);
    EXPECT_NEAR(copy.Find("Star")->Rect().GetLocalScale().x, 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(mGroup->GetAlpha(), 1.0f);
    EXPECT_EQ(mAnimator->GetCurrentStateName(), "Idle");
}
