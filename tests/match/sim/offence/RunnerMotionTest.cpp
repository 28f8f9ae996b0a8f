/*
 * Drives batters and runners through an animator controller loaded from the content directory, and
 * checks both the parameters their motion calls write and the states the controller then plays.
 * The fixture builds an actor with its AI, the setter supplies the controller, and the clock
 * helper advances the offence and the engine together so that state changes can happen. Tests read
 * a parameter back right after a write, or play on and look at the state of layer 0. The content
 * root and the run-path table are shared by the whole process, so teardown restores the one and
 * empties the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "OffenceFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/PlayerStateBehaviourTypes.h"
#include "match/sim/offence/RunnerAIMotion.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "tables/PlayerTypes.h"
#include "tables/RunPathTBL.h"

namespace {

using namespace offencetest;
using B = MBaseType;
using C = HITBALL_CATCH_TYPE;

// Every batter and runner gets the shipped offence controller.
class ShippedOffenceSetter : public ActorAnimation::ISetter {
  public:
    // Does nothing for a null actor or one that has no animation part.
    void SetActor(Actor* actor) override {
        if (actor && actor->actorAnim) actor->actorAnim->SetRuntimeAnimation();
    }
    // The result is false when the load yields no controller, so the out parameter is only of use
    // after a true result.
    bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) override {
        controller = engine::AnimatorController::Load("Player/Animator/InGame/Offense/Animator_OFF");
        return controller != nullptr;
    }
    void ApplyAnimationClip() override {}
};

class RunnerMotions : public OffenceTest {
  protected:
    // The old content root has to be read before it is overwritten, or teardown would have nothing
    // to go back to.
    void SetUp() override {
        OffenceTest::SetUp();
        PlayerStateBehaviourTypes::Register();
        savedRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    }
    // Destroy runs after every test here, including those that never loaded the table, so rows
    // loaded by one test cannot change how a runner moves in the next.
    void TearDown() override {
        RunPathTBL::Inst().Destroy();
        engine::Resources::SetContentRoot(savedRoot);
        OffenceTest::TearDown();
    }
    // The role's numeric value doubles as the actor's id. The speed stat is set before SetupAI,
    // and aiRunner is read only after it. The returned pointer is borrowed: the actor keeps
    // ownership.
    RunnerAI* AddAnimated(P role) {
        const int id = static_cast<int>(role);
        engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
        Actor* actor =
            Instance::CreateActor(true, id, go, role, false, PlayerPitcherHand::R_Over, &setter, 0, id, 0);
        actor->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, 8);
        Instance::SetupAI(actor);
        return actor->aiRunner.get();
    }
    // The offence clock and the host's frame together, 1/60 s at a time.
    static void Play(float seconds) {
        // The added half rounds to the nearest frame before the cast truncates: 0.2 s gives 12.5
        // and so 12 frames, and 1/60 s gives 1. Without it a product just under a whole number
        // would lose a frame.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The offence goes first, so what it writes in this tick is in place when the engine
            // takes its frame.
            Run(1.0f / 60);
            engine::Engine::Step(1.0 / 60);
        }
    }
    static bool InState(RunnerAI* runner, const char* path) {
        return runner->GetActor()->animator()->GetCurrentAnimatorStateInfo(0).IsName(path);
    }
    static int Int(RunnerAI* runner, const char* name) {
        return AniParamFunc::GetInt(runner->GetActor(), name);
    }
    static float Float(RunnerAI* runner, const char* name) {
        return AniParamFunc::GetFloat(runner->GetActor(), name);
    }
    static bool Bool(RunnerAI* runner, const char* name) {
        return AniParamFunc::GetBool(runner->GetActor(), name);
    }
    // Actors are created with this object's address, so it lives in the fixture and not on the
    // stack of AddAnimated.
    ShippedOffenceSetter setter;
    std::filesystem::path savedRoot;
};

TEST_F(RunnerMotions, RunnerWritesReadBackFromTheController) {
    RunnerAI* first = AddAnimated(P::ePP_RUNNER_1B);
    NewPitch();
    first->motion->SetRunStepMotion(runner_runstep::end, false);
    EXPECT_EQ(Int(first, "nRunStep"), static_cast<int>(runner_runstep::end));
    EXPECT_FLOAT_EQ(Float(first, "fAccelBlend"), 1);
    EXPECT_FLOAT_EQ(Float(first, "fDirectionBlend"), 0.5f);
    first->motion->SetRunEndMotion(runner_reach::base23_leg, false);
    EXPECT_EQ(Int(first, "nEndType"), static_cast<int>(runner_reach::base23_leg));
    // One call fills two parameters: the kind of event and the value that goes with it.
    first->motion->SetRunEventAction(runner_event::lead_dig, 2);
    EXPECT_EQ(Int(first, "nRunnerEventValue"), static_cast<int>(runner_event::lead_dig));
    EXPECT_EQ(Int(first, "nRunnerValue"), 2);

    // A lead of type 2 is played by the controller's second lead step.
    first->motion->SetLeadAction(2);
    EXPECT_EQ(Int(first, "LeadType"), 2);
    // The parameter can be read at once, but the state is looked at only after 12 frames, to give
    // the controller time to move to it.
    Play(0.2f);
    EXPECT_TRUE(InState(first, "ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT.R_lead_2"));
}

// Put in place of his own controller, another has his writes land on its own parameters: its
// triggers are the ones cleared, and a parameter it lacks or has of another kind is logged at
// every write, as a write by name is, and left alone.
TEST_F(RunnerMotions, WritesFollowAControllerPutInPlaceOfHisOwn) {
    RunnerAI* batter = AddAnimated(P::ePP_BATTER);
    NewPitch();
    batter->motion->SetRunStepMotion(runner_runstep::end, true);
    std::vector<std::string> problems;
    // The parameters cover each case: nRunStep and tRun match what the motion writes, fAccelBlend
    // exists but as an Int, and fDirectionBlend is missing altogether.
    const auto other = engine::AnimatorController::Parse("Test/OtherBatter", R"({
      "parameters": [{"name": "tOther", "type": "Trigger"}, {"name": "nRunStep", "type": "Int"},
                     {"name": "tRun", "type": "Trigger"}, {"name": "fAccelBlend", "type": "Int"}],
      "layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
                                                         problems);
    ASSERT_TRUE(other);
    ASSERT_TRUE(problems.empty());
    engine::Animator* animator = batter->Animator();
    animator->SetRuntimeAnimatorController(other);
    // Raised by hand, so that finding it down later proves the motion cleared a trigger known only
    // to the new controller.
    animator->SetTrigger("tOther");

    engine::LogCapture log;
    // Two identical writes tell logging at every write from logging once: each bad parameter must
    // be counted twice.
    for (int i = 0; i < 2; ++i) batter->motion->SetRunStepMotion(runner_runstep::run, true);
    EXPECT_EQ(animator->GetInteger("nRunStep"), static_cast<int>(runner_runstep::run));
    EXPECT_FALSE(animator->GetBool("tOther"));
    EXPECT_TRUE(animator->GetBool("tRun"));
    EXPECT_EQ(animator->GetInteger("fAccelBlend"), 0);
    EXPECT_EQ(log.Count("fAccelBlend"), 2);
    EXPECT_EQ(log.Count("fDirectionBlend"), 2);
}

TEST_F(RunnerMotions, ReachMotionAndItsDistanceFromTheBase) {
    // Overrides the slide distance with a value the test can recognise in reachmotionDist.
    SetMotion(RunnerMotionConstType::sld_head_firstDist, 2.5f);
    RunnerAI* second = AddAnimated(P::ePP_RUNNER_2B);
    NewPitch();
    second->motion->SetReachMotion(runner_reach::base23_head_first, false, false);
    EXPECT_EQ(Int(second, "nEndType"), static_cast<int>(runner_reach::base23_head_first));
    EXPECT_FLOAT_EQ(second->motion->reachmotionDist, 2.5f);
    // Forced: it starts at once, with no distance.
    second->motion->SetReachMotion(runner_reach::base23_normal, true, false);
    EXPECT_EQ(Int(second, "nEndType"), static_cast<int>(runner_reach::base23_normal));
    EXPECT_EQ(Int(second, "nRunStep"), static_cast<int>(runner_runstep::end));
    EXPECT_FLOAT_EQ(second->motion->reachmotionDist, 0);
}

TEST_F(RunnerMotions, BatterHitStepWritesItsParameters) {
    RunnerAI* batter = AddAnimated(P::ePP_BATTER);
    NewPitch();
    Info().swingSpeed = 1.25f;
    Info().isBuntReady = false;
    // The hit is already recorded here, yet bHit must stay false at the ready step and turn true
    // only at the hit step.
    Info().SetHit(true);
    batter->motion->OnBatterHitStepMotion(batter_hitstep::ready);
    EXPECT_EQ(Int(batter, "nHitStep"), static_cast<int>(batter_hitstep::ready));
    EXPECT_FLOAT_EQ(Float(batter, "fSwingSpeed"), 1.25f);
    EXPECT_TRUE(Bool(batter, "bReady"));
    EXPECT_FALSE(Bool(batter, "bHit"));
    EXPECT_FALSE(Bool(batter, "bBunt"));
    batter->motion->OnBatterHitStepMotion(batter_hitstep::hit);
    EXPECT_TRUE(Bool(batter, "bHit"));

    // A contact high and to the negative-x side of the zone blends that way.
    const engine::Vector3 c = Info().StrikeZoneCenter();
    const float w = Info().StrikeZoneSize().width, h = Info().StrikeZoneSize().height;
    // Both out parameters start at values other than the expected ones, so a call that left them
    // alone would fail.
    batter_swing swing = batter_swing::none;
    strikezoneArea zone = strikezoneArea::mid_center;
    // Half a width and half a height from the centre is the corner of the zone, which maps to the
    // ends of the blend range: -1 across and 1 up.
    batter->motion->GetHitSwingMotion(false, c + engine::Vector3(-w / 2, h / 2, 0), swing, zone);
    EXPECT_FLOAT_EQ(Float(batter, "fHitBlendX"), -1);
    EXPECT_FLOAT_EQ(Float(batter, "fHitBlendY"), 1);
    EXPECT_EQ(zone, strikezoneArea::top_left);
    EXPECT_EQ(swing, batter_swing::hit_normal);

    batter->motion->SetClearBatterBoxMotion(Batter_ClearBox::Clear_Normal);
    EXPECT_EQ(Int(batter, "nEventType"), 9);
    EXPECT_EQ(Int(batter, "nEventDetailType"), static_cast<int>(Batter_ClearBox::Clear_Normal));
}

// On a single to the outfield with no play at first the batter-runner overruns first and comes
// back to it: the controller plays the overrun-and-return at first, and he stays there.
TEST_F(RunnerMotions, BatterOverrunsFirstAndReturns) {
    // The rows are needed for the curve awaited below; without them a run goes straight.
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    RunnerAI* batter = AddAnimated(P::ePP_BATTER);
    NewPitch();
    Info().SetHit(true);
    Info().SetHitBallCatchType(C::OutfieldHit_Short);
    Info().LRValue = -1;
    Offense().OnHitRunnerState(false);
    Offense().SetBaseRun(batter, B::Base1, runner_reach::none);
    // He takes the curve to first once he is up to speed, and then chooses the overrun.
    while (!batter->curvedMove() && Offense().curTime < 5) Play(1.0f / 60);
    const int endType = Int(batter, "nEndType");
    EXPECT_TRUE(endType == static_cast<int>(runner_reach::base1_over_return_1) ||
                endType == static_cast<int>(runner_reach::base1_over_return_2))
        << endType;
    // Either overrun may be chosen, so the state to look for follows from the end type just read.
    const char* overrun = endType == static_cast<int>(runner_reach::base1_over_return_1)
                              ? "ATTACKER.RUNNER.RUN_ACTION.RUN_END.BASE_1.OVER_RETURN_1.over_return1_1b"
                              : "ATTACKER.RUNNER.RUN_ACTION.RUN_END.BASE_1.OVER_RETURN_2.over_return2_1b_end";
    bool played = false;
    // The state is sampled every frame and the result latched, because the clip may already be
    // over when he reaches. The limit is 1200 frames, or 20 s.
    for (int i = 0; i < 20 * 60 && batter->currState != runnerState::reach; ++i) {
        Play(1.0f / 60);
        played = played || InState(batter, overrun);
    }
    // Reach can also come before the clip shows, so up to 5 s more are allowed, skipped when it
    // was already seen.
    for (int i = 0; i < 5 * 60 && !played; ++i) {
        Play(1.0f / 60);
        played = InState(batter, overrun);
    }
    EXPECT_TRUE(played);
    EXPECT_EQ(batter->currentBase, B::Base1);
    EXPECT_EQ(batter->targetBase, B::Base1);
    EXPECT_EQ(batter->runState, runDirection::OnBase1B);
    // Once the clip is over he waits on first and is still in the game.
    Play(5);
    EXPECT_TRUE(InState(batter, "ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT.R_wait"));
    EXPECT_NE(batter->currState, runnerState::moveDugout);
    EXPECT_EQ(batter->currentBase, B::Base1);
}

}  // namespace
