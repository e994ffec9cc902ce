/*
 * Plays the flight of a dropped item with scripted random draws and checks its arcs, drift, spin,
 * glow and removal. A helper places the drop and queues the draws, then small hand-made frames
 * carry it from flight to rest, glow, fade and destruction. The draws must be queued before the
 * first frame, and the tests read the drop itself or a reference that turns empty once the object
 * is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/drop/DropAnimation.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "tests/battle/BattleFixture.h"

namespace {

class Drop : public battletest::BattleFixture {
protected:
    // A drop at (0, 300) with the given draws: landing step k of 24, coin, speed 60 + v, vx 12 - x.
    DropAnimation& Start(int type, int step, bool up, int v, int x) {
        // The draws are queued last and consumed once frames run, so the caller must step after
        // Start before it reads any motion.
        DropAnimation& drop = Place<DropAnimation>("DropIcon");
        drop.Rect().SetAnchoredPosition({0, 300});
        drop.SetImage(nullptr, type);
        Script({step, up ? 0 : 99, v, x});
        return drop;
    }
    // Frames until the icon rests, at most `limit`.
    int RunToRest(DropAnimation& drop, int limit = 600) {
        // The limit keeps a drop that never rests from hanging the run: 600 frames are 6 s.
        // Reaching it is not reported here, so a test that depends on rest has to check IsResting.
        int frames = 0;
        while (!drop.IsResting() && frames < limit) {
            Step(0.01f);
            ++frames;
        }
        return frames;
    }
};

TEST_F(Drop, SpeedDecidesHowManyArcsBeforeRest) {
    struct Case {
        int v;
        int arcs;
    };
    // Speeds 60, 80 and 70 give two, three and two arcs, so the extra arc begins somewhere above
    // 70 and no later than 80.
    for (const Case& c : std::vector<Case>{{0, 2}, {20, 3}, {10, 2}}) {
        DropAnimation& drop = Start(0, 0, true, c.v, 0);
        RunToRest(drop);
        EXPECT_TRUE(drop.IsResting()) << c.v;
        EXPECT_EQ(drop.GetArcCount(), c.arcs) << "v " << 60 + c.v;
        // The object is destroyed and a frame stepped, so that the drop of one case does not live
        // on into the next.
        engine::Destroy(drop.GetGameObject());
        Step();
    }
}

TEST_F(Drop, TheIconDriftsSpinsAndRestsAtItsLandingHeight) {
    DropAnimation& drop = Start(2, 3, true, 0, 4); // lands 72 higher, vx 8
    Step(0.01f);
    Step(0.01f);
    // Two frames are enough to turn the icon by more than eight degrees, and the negative sign
    // fixes the direction of the spin.
    EXPECT_LT(drop.GetGameObject().Find("Icon")->Rect().GetRotation(), -8.0f);
    RunToRest(drop);
    const engine::Vector2 at = drop.Rect().GetAnchoredPosition();
    // The start height 300 plus three landing steps of 24 is 372. The wide tolerance allows for
    // the arc ending on a whole frame, not exactly on the line.
    EXPECT_NEAR(at.y, 372.0f, 30.0f) << "the last arc ends near the landing height";
    EXPECT_GT(at.x, 0.0f);
}

TEST_F(Drop, RestGlowsPerKindThenFadesAndDestroysItself) {
    struct Case {
        int type;
        float rest;
        const char* glow;
    };
    for (const Case& c : std::vector<Case>{{0, 0.3f, "Lumine"}, {1, 0.6f, "LumineR"}, {2, 0.6f, "LumineB"}}) {
        DropAnimation& drop = Start(c.type, 0, false, 0, 0);
        // Taken while the object lives, because the drop destroys itself and the end of the test
        // can then ask only this reference.
        engine::Ref<engine::GameObject> object = drop.GetGameObject().GetRef();
        auto* animator = drop.GetGameObject().GetComponent<engine::Animator>();
        RunToRest(drop);
        // Stops 0.02 s short of the rest time, and the following 0.03 s goes past it. For type 0
        // that is 0.28 s without a glow, then 0.31 s with one.
        Step(c.rest - 0.02f);
        EXPECT_TRUE(animator->GetCurrentStateName().empty()) << c.type;
        Step(0.03f);
        EXPECT_EQ(animator->GetCurrentStateName(), c.glow) << c.type;
        auto* icon = drop.GetGameObject().Find("Icon")->GetComponent<engine::Image>();
        // Half the opacity is gone after 0.1 s, so the fade takes 0.2 s. The second 0.1 s ends it,
        // and the two short frames leave time for the destruction to take effect.
        Step(0.1f);
        EXPECT_NEAR(icon->GetColor().a, 0.5f, 1e-3f) << c.type;
        Step(0.1f);
        Step(0.01f);
        Step(0.01f);
        EXPECT_FALSE(object) << c.type;
    }
}

TEST_F(Drop, NothingMovesAtTimeScaleZero) {
    DropAnimation& drop = Start(1, 2, true, 5, 1);
    StepFrames(5, 0.01f);
    const engine::Vector2 at = drop.Rect().GetAnchoredPosition();
    const float turn = drop.GetGameObject().Find("Icon")->Rect().GetRotation();
    engine::Time::SetTimeScale(0.0f);
    StepFrames(200, 0.01f);
    // Compared exactly, without a tolerance, since a stopped clock must not move the icon by even
    // a rounding error.
    EXPECT_EQ(drop.Rect().GetAnchoredPosition().x, at.x);
    EXPECT_EQ(drop.Rect().GetAnchoredPosition().y, at.y);
    EXPECT_EQ(drop.GetGameObject().Find("Icon")->Rect().GetRotation(), turn);
    engine::Time::SetTimeScale(1.0f);
    RunToRest(drop);
    engine::Ref<engine::GameObject> object = drop.GetGameObject().GetRef();
    // Goes just past the 0.6 s rest of type 1, so the clock is stopped after the glow has begun
    // and the fade is what has to wait.
    Step(0.61f);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(100, 0.01f);
    EXPECT_TRUE(object) << "the fade waits too";
    engine::Time::SetTimeScale(1.0f);
    StepFrames(30, 0.01f);
    EXPECT_FALSE(object);
}

} // namespace
