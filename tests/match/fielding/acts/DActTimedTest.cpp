/*
 * Checks acts that wait for a moment on the match clock and then write to the fielder's animation
 * or head look. Each test sets an act up, calls Update with rising absolute times, and compares
 * what came out through the delegates with what the time should allow. AnimationLog takes the
 * animator's place, so order and values can be read back as plain data. Exact start times are
 * tested on purpose, because the acts treat them as not yet due.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/HeadLookAt.h"
#include "match/fielding/acts/DActAnimation.h"
#include "match/fielding/acts/DActCatchWalk.h"
#include "match/fielding/acts/DActHeadLook.h"
#include "match/fielding/acts/DActParameter.h"
#include "match/fielding/acts/DActStandTurn.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using engine::Vector3;

namespace {

// Records what the acts write into the fielder's animation.
struct AnimationLog {
    // Triggers and integer parameters share one list so that their relative order can be checked;
    // the two maps below keep just the latest value for each name.
    std::vector<std::string> calls;
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
    // The delegates capture this, so the log must stay in place for as long as an act may call
    // them. The tests declare the log before the act, which destroys it after the act.
    AnimationTriggerDelegate Trigger() {
        return [this](const std::string& t) { calls.push_back("trigger " + t); };
    }
    AnimationParameterDelegate Int() {
        return [this](const std::string& p, int v) { calls.push_back(p + "=" + std::to_string(v)); };
    }
    AnimationParameterDelegateFloat Float() {
        // The name arrives as a view, so it is copied into a string before it serves as a map key.
        return [this](std::string_view p, float v) { floats[std::string(p)] = v; };
    }
    AnimationParameterDelegateBool Bool() {
        return [this](const std::string& p, bool v) { bools[p] = v; };
    }
};

// At 1.0 the act still waits, at 1.01 it fires, and at 2.0 it must not fire again. Update returns
// true just for the firing step, while Start stays set afterwards.
TEST(DActAnimationTest, SetsParametersThenFiresOnceStrictlyAfterItsStart) {
    AnimationLog log;
    DActAnimation act;
    act.SetTrigger = log.Trigger();
    act.SetParameter = log.Int();
    act.StartTime = 1.0f;
    act.Trigger = "HitCatch";
    act.Parameter = {{"HitCatchType", 105}};
    EXPECT_FALSE(act.Update(1.0f, false));
    EXPECT_TRUE(act.Update(1.01f, false));
    EXPECT_FALSE(act.Update(2.0f, false));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"HitCatchType=105", "trigger HitCatch"}));
    EXPECT_TRUE(act.Start());
    EXPECT_FALSE(act.End);
}

// The parameters are set in name order whatever order they were given in, and a name given again
// keeps one value, the last.
TEST(DActAnimationTest, SetsItsParametersInNameOrderOnceEach) {
    struct Case {
        std::vector<std::pair<std::string, int>> given;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {{}, {"trigger Run"}},
        {{{"RunType", 3}}, {"RunType=3", "trigger Run"}},
        {{{"RunType", 3}, {"BaseStepType", 1}}, {"BaseStepType=1", "RunType=3", "trigger Run"}},
        {{{"BaseStepType", 1}, {"RunType", 3}}, {"BaseStepType=1", "RunType=3", "trigger Run"}},
        {{{"RunType", 3}, {"RunType", 4}}, {"RunType=4", "trigger Run"}},
    };
    for (const Case& c : cases) {
        AnimationLog log;
        DActAnimation act;
        act.SetTrigger = log.Trigger();
        act.SetParameter = log.Int();
        act.Trigger = "Run";
        for (const auto& [name, value] : c.given) act.Parameter[name] = value;
        // No StartTime is given, so this also relies on the default start lying before 0.1.
        EXPECT_TRUE(act.Update(0.1f, false));
        EXPECT_EQ(log.calls, c.set);
    }
}

TEST(DActAnimationTest, AskingForAParameterNotSetThrows) {
    DActAnimation act;
    act.Parameter["RunType"] = 3;
    EXPECT_EQ(act.Parameter.at("RunType"), 3);
    // Reading an absent name must throw instead of yielding a default value, so a wrong name
    // cannot pass for a parameter set to zero.
    EXPECT_THROW((void)act.Parameter.at("RunStopType"), std::out_of_range);
}

// The ramp fills the LerpTime before StartTime, here 1.0 to 2.0, so 1.5 gives half of the way from
// 0 to 1. The act reports firing only after 2.0, when it writes the exact target.
TEST(DActParameterTest, RampsFromItsQueuedValueToTheTargetAtItsStart) {
    AnimationLog log;
    DActParameter act;
    act.SetParameter = log.Float();
    act.Parameter = "CatcherCatchEndMotionSpeed";
    act.StartTime = 2.0f;
    act.ParameterValue = 1.0f;
    act.Lerp = true;
    act.LerpTime = 1.0f;
    act.BeforeLerpValue = 0.0f;
    // Several small steps come first because the value must depend on the clock alone; blending
    // from the last written value would build up and miss 0.5.
    for (float t = 1.1f; t < 1.5f; t += 0.1f) act.Update(t, false);
    act.Update(1.5f, false);
    EXPECT_NEAR(log.floats["CatcherCatchEndMotionSpeed"], 0.5f, 1e-4f);
    EXPECT_FALSE(act.Update(2.0f, false));
    EXPECT_LE(log.floats["CatcherCatchEndMotionSpeed"], 1.0f);
    EXPECT_TRUE(act.Update(2.01f, false));
    EXPECT_FLOAT_EQ(log.floats["CatcherCatchEndMotionSpeed"], 1.0f);
}

TEST(DActParameterTest, WithoutLerpSetsOnlyAtItsStart) {
    AnimationLog log;
    DActParameter act;
    act.SetParameter = log.Float();
    act.Parameter = "p";
    act.StartTime = 1.0f;
    act.ParameterValue = 10.0f;
    act.Update(0.5f, false);
    // Emptiness is checked before any lookup, since operator[] on the map would itself insert a
    // zero for the name.
    EXPECT_TRUE(log.floats.empty());
    act.Update(1.5f, false);
    EXPECT_FLOAT_EQ(log.floats["p"], 10.0f);
}

// The first Update falls on the start itself, leaving 1.0 - 1.0 = 0 seconds of ramp. The full
// value 4 must be written; a NaN would fail the comparison, as it equals nothing.
TEST(DActParameterTest, RampWithNoTimeLeftReachesTheTargetWithoutNaN) {
    AnimationLog log;
    DActParameter act;
    act.SetParameter = log.Float();
    act.Parameter = "p";
    act.StartTime = 1.0f;
    act.LerpTime = 1.0f;
    act.ParameterValue = 4.0f;
    act.Lerp = true;
    act.Update(1.0f, false);
    EXPECT_FLOAT_EQ(log.floats["p"], 4.0f);
}

class DActFielderTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        go = engine::GameObject::Create("fielder");
        fielder = go->transform();
    }
    engine::GameObject* go = nullptr;
    engine::Transform* fielder = nullptr;
};

TEST_F(DActFielderTest, HeadLookWeighsTowardTheBallDuringItsWindow) {
    auto* look = go->AddComponent<engine::HeadLookAt>();
    // Switched off first, so that finding it enabled later proves the act did it.
    look->SetEnabled(false);
    DActHeadLook act;
    act.Setup(look, 1.0f, 2.0f, 0.8f);
    act.Update(1.0f, {1, 2, 3});
    EXPECT_FALSE(act.Start());
    EXPECT_FALSE(look->enabled());
    act.Update(1.5f, {1, 2, 3});
    EXPECT_TRUE(act.Start());
    EXPECT_TRUE(look->enabled());
    EXPECT_FLOAT_EQ(look->weight(), 0.8f);
    EXPECT_EQ(look->target(), Vector3(1, 2, 3));
    // The target follows the ball on each step inside the window, unlike a turn to the ball, which
    // fixes its direction at the start.
    act.Update(1.9f, {4, 5, 6});
    EXPECT_EQ(look->target(), Vector3(4, 5, 6));
    act.Update(2.1f, {4, 5, 6});
    EXPECT_TRUE(act.End);
    EXPECT_FALSE(look->enabled());
}

// A null component is allowed: the weight and the window still advance, so code waiting on End is
// not held up.
TEST_F(DActFielderTest, HeadLookWithoutAComponentStillRunsItsWindow) {
    DActHeadLook act;
    act.Setup(nullptr, 0.0f, 1.0f, 1.0f);
    act.Update(0.5f, {});
    EXPECT_FLOAT_EQ(act.CurWeight, 1.0f);
    act.Update(1.5f, {});
    EXPECT_TRUE(act.End);
}

TEST_F(DActFielderTest, StandTurnFiresForABallWellOffItsFacingAndThenRests) {
    AnimationLog log;
    DActStandTurn act;
    act.SetTrigger = log.Trigger();
    act.SetParameter = log.Float();
    act.Setup(0.0f, fielder);
    // 30 degrees off: no turn.
    EXPECT_FALSE(act.Update(0.1f, {5.77f, 0, 10}, false));
    EXPECT_TRUE(log.calls.empty());
    // 90 degrees off (toward +x, a negative ground angle), after the 0.1 s recheck.
    EXPECT_FALSE(act.Update(0.15f, {10, 0, 0}, false));
    EXPECT_TRUE(act.Update(0.25f, {10, 0, 0}, false));
    EXPECT_EQ(log.calls, std::vector<std::string>{"trigger Turn"});
    EXPECT_NEAR(log.floats["TurnAngle"], -90.0f, 1e-3f);
    EXPECT_FALSE(act.Update(3.2f, {10, 0, 0}, false));
    EXPECT_TRUE(act.Update(3.3f, {10, 0, 0}, false));
}

TEST_F(DActFielderTest, CatchWalkDrivesLocomotionFacingHomeAndStopsAtItsTarget) {
    AnimationLog log;
    DActCatchWalk act;
    act.SetTrigger = log.Trigger();
    act.SetParameter = log.Float();
    act.SetParameterBool = log.Bool();
    fielder->SetPosition({0, 0, 30});
    act.Setup(0.0f, 5.0f, fielder, {2, 0, 30});
    EXPECT_TRUE(act.Update(0.1f, {}, false));
    EXPECT_TRUE(act.shouldRotate);
    EXPECT_EQ(act.RotateTargetPos, Vector3(0, 0, 0));
    EXPECT_EQ(log.calls, std::vector<std::string>{"trigger WalkSeq"});
    // Home is behind-ahead along -z; the target lies to the fielder's -x side seen facing home.
    EXPECT_NEAR(log.floats["InputDirection"], -90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(log.floats["InputMagnitude"], 1.0f);
    // Placed 0.2 short of the target and long before the limit of 5.0, so it is closeness, not
    // time, that ends the walk. Arriving also has to zero the input magnitude, or the locomotion
    // would keep its last value of 1.
    fielder->SetPosition({1.8f, 0, 30});
    EXPECT_TRUE(act.Update(0.15f, {}, false));
    EXPECT_TRUE(act.End);
    EXPECT_TRUE(log.bools["IsCatchStop"]);
    EXPECT_FLOAT_EQ(log.floats["InputMagnitude"], 0.0f);
}

}  // namespace
