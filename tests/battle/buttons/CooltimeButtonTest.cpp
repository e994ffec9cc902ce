/*
 * Taps and checks battle buttons placed in a test scene, to pin when a tap runs its action and
 * when the button shows as usable. A helper places a skill or item button, steps one frame so its
 * tap is wired, and hands it an action that raises a shared counter. The tests then set the fight
 * state, the cost or a running cool-down and read the counter, the shade and the interactable
 * flag. Frames are stepped by hand, so cool-down times are exact up to float rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/battle/BattleFixture.h"

namespace {

class CooltimeButton : public battletest::BattleFixture {
protected:
    // The wired action captures the fixture and counts into mRuns, whichever button was tapped. A
    // test that makes several buttons must therefore reset the counter or compare with its earlier
    // value.
    template <class T>
    T& Button(float coolTime, bool needThrough) {
        T& button = Place<T>(std::is_same_v<T, ItemButtonController> ? "ItemButton" : "SkillButton");
        Step(); // started: the tap is wired
        button.SetButton(nullptr, coolTime, needThrough, [this] { ++mRuns; });
        return button;
    }
    int mRuns = 0;
};

TEST_F(CooltimeButton, ThroughIsTheFightStateOnlyForChipsThatNeedAnEnemy) {
    struct Case {
        bool needThrough;
        bool through;
        bool taps;
    };
    // A tap is blocked by the pair needThrough and through together. Either flag alone lets it
    // run, so a chip that needs no enemy works between fights too.
    for (const Case& c : std::vector<Case>{
             {true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}}) {
        mRuns = 0;
        auto& button = Button<SkillButtonController>(1.0f, c.needThrough);
        button.SetThrough(c.through);
        button.GetButton()->OnClick().Invoke();
        EXPECT_EQ(mRuns, c.taps ? 1 : 0) << "needThrough " << c.needThrough << " through " << c.through;
    }
    // Placed by hand instead of through Button, because the initial through state has to be read
    // before the first frame and before SetButton.
    auto& fresh = Place<SkillButtonController>("SkillButton");
    EXPECT_TRUE(fresh.IsThrough()) << "every button starts through, before the first fight";
    Step();
    fresh.SetButton(nullptr, 1.0f, false, [this] { ++mRuns; });
    mRuns = 0;
    fresh.OnClick();
    EXPECT_EQ(mRuns, 0) << "SetButton alone keeps the button through until the fight state is given";
}

TEST_F(CooltimeButton, ACoolDownLocksTapsAndItsShadeShrinksOnGameTime) {
    auto& button = Button<SkillButtonController>(2.0f, false);
    button.SetThrough(false);
    // The first tap runs the action and starts the cool-down in the same call, so the second tap
    // in the same frame is dropped and the count stays at 1.
    button.OnClick();
    button.OnClick();
    EXPECT_EQ(mRuns, 1);
    EXPECT_TRUE(button.IsCooltime());
    EXPECT_FLOAT_EQ(button.GetShade()->GetFillAmount(), 1.0f);
    // 50 frames of 0.02 s are 1.0 s of the 2.0 s cool-down, which leaves half the shade.
    StepFrames(50, 0.02f);
    EXPECT_NEAR(button.GetShade()->GetFillAmount(), 0.5f, 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(100, 0.02f);
    EXPECT_NEAR(button.GetShade()->GetFillAmount(), 0.5f, 1e-4f);
    EXPECT_TRUE(button.GetButton()->IsInteractable()) << "the button stays interactable while it cools";
    engine::Time::SetTimeScale(1.0f);
    StepFrames(51, 0.02f); // a hundred float steps of 0.02 fall a hair short of 2.0
    EXPECT_FALSE(button.IsCooltime());
    button.OnClick();
    EXPECT_EQ(mRuns, 2);
}

TEST_F(CooltimeButton, SetButtonDuringACoolDownKeepsItsElapsedTime) {
    struct Case {
        float newCoolTime;
        float fillNextFrame;
        bool coolingAfter;
    };
    // One second has passed when the new time arrives. Against 4.0 s that leaves 1 - 1.0 / 4.0 =
    // 0.75 of the shade; against 0.5 s or 1.0 s the cool-down is already over, the equal case
    // included.
    for (const Case& c : std::vector<Case>{{4.0f, 0.75f, true}, {0.5f, 0.0f, false}, {1.0f, 0.0f, false}}) {
        auto& button = Button<SkillButtonController>(2.0f, false);
        button.SetThrough(false);
        button.OnClick();
        StepFrames(50, 0.02f); // 1.0 s of 2.0
        button.SetButton(nullptr, c.newCoolTime, false, [this] { ++mRuns; });
        // The shade is redrawn on a frame, so one is needed here; it is made tiny to add no time
        // that the tolerance would notice.
        Step(0.0f + 1e-6f);
        EXPECT_NEAR(button.GetShade()->GetFillAmount(), c.fillNextFrame, 1e-3f) << c.newCoolTime;
        EXPECT_EQ(button.IsCooltime(), c.coolingAfter) << c.newCoolTime;
    }
}

TEST_F(CooltimeButton, InteractableFollowsTheIconTheForcedStateAndTheCost) {
    auto& button = Button<SkillButtonController>(1.0f, false);
    button.SetNeedMp(30);
    // The cost is an inclusive limit: 29 MP is one short of 30, and exactly 30 is enough.
    button.CheckUseable(29);
    EXPECT_FALSE(button.GetButton()->IsInteractable());
    button.CheckUseable(30);
    EXPECT_TRUE(button.GetButton()->IsInteractable());

    button.SetForceDisable(true);
    EXPECT_FALSE(button.GetButton()->IsInteractable());
    button.CheckUseable(50);
    EXPECT_FALSE(button.GetButton()->IsInteractable()) << "silence wins over the MP";
    // Lifting the forced state does not work out the usable state again. The next CheckUseable
    // does, so callers must follow up with one.
    button.SetForceDisable(false);
    EXPECT_FALSE(button.GetButton()->IsInteractable()) << "clearing alone leaves the button dark";
    button.CheckUseable(50);
    EXPECT_TRUE(button.GetButton()->IsInteractable());

    button.SetEnable(false);
    EXPECT_FALSE(button.IsIconShown());
    EXPECT_FALSE(button.GetButton()->IsInteractable());
    button.SetInteractable(true);
    EXPECT_FALSE(button.GetButton()->IsInteractable()) << "a hidden icon keeps the button off";
    // SetButton brings the icon back but leaves the forced state in place, so a silenced button
    // stays off when its chip is replaced.
    button.SetForceDisable(true);
    button.SetButton(nullptr, 1.0f, false, nullptr);
    EXPECT_TRUE(button.IsIconShown());
    EXPECT_FALSE(button.GetButton()->IsInteractable());
}

TEST_F(CooltimeButton, AnItemButtonChecksTheStockInTheOrderGiven) {
    auto& button = Button<ItemButtonController>(1.0f, false);
    // Id 101 is listed twice and the later entry replaces the earlier one: 3 are needed, not 5 and
    // not the sum 8.
    button.SetNeedMaterial({{101, 5}, {103, 2}, {101, 3}});
    EXPECT_EQ(button.GetNeedMaterials(), (std::map<int, int64_t>{{101, 3}, {103, 2}}));
    struct Case {
        std::vector<IdAndNumPair> stock;
        bool usable;
    };
    // Each needed id found in the stock must reach its amount: 2 of 101 is short of 3, and 1 of
    // 103 is short of 2, however many there are of the other.
    const std::vector<Case> cases{
        {{{101, 3}, {102, 0}, {103, 2}}, true},
        {{{101, 2}, {103, 9}}, false},
        {{{101, 9}, {103, 1}}, false},
        {{{102, 0}}, true}, // needed ids missing from the stock are not looked at
        {{}, true},
    };
    for (const Case& c : cases) {
        button.CheckUseable(c.stock);
        EXPECT_EQ(button.GetButton()->IsInteractable(), c.usable) << c.stock.size();
    }
}

} // namespace
