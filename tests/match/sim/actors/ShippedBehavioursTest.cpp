#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/templates/Template.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/actors/PlayerStateMachineBase.h"
#include "match/sim/actors/behaviours/AnimatorBatter.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/RunnerAI.h"
#include "tables/PlayerTypes.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using engine::Vector3;

namespace {

constexpr const char* kDefence = "Player/Animator/InGame/Defence/Animator_DEF";
constexpr const char* kOffence = "Player/Animator/InGame/Offense/Animator_OFF";
constexpr double kFrame = 1.0 / 60.0;

// Every actor plays its role's shipped controller.
class ShippedSetter : public ActorAnimation::ISetter {
  public:
    void SetActor(Actor* a) override {
        actor = a;
        if (actor && actor->actorAnim) actor->actorAnim->SetRuntimeAnimation();
    }
    bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) override {
        controller =
            engine::AnimatorController::Load(Utility::IsDefenser(actor->playerRole) ? kDefence : kOffence);
        return controller != nullptr;
    }
    void ApplyAnimationClip() override {}
    Actor* actor = nullptr;
};

// The shipped content, a fresh simulation and the test rig of the actor tests (a character whose
// pelvis stands at (0.2, 0.9, 0.1) from its root); the moments the behaviours raise are recorded
// with the clock time they came at.
class ShippedBehavioursTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        std::ifstream in(std::filesystem::path(BASEBALL_TEST_DIR) /
                         "match/sim/actors/content/Character/ActorFixture.json");
        std::stringstream text;
        text << in.rdbuf();
        engine::Resources::AddText("Character/ShippedBehaviourRig", text.str());
        StartSimulation();
        AnimatorEvent& events = ActorAnimation::AnimEvent();
        events.Remove();
        for (AnimatorEvent::Type type :
             {AnimatorEvent::Type::ThrowStart, AnimatorEvent::Type::Throw, AnimatorEvent::Type::ThrowEnd,
              AnimatorEvent::Type::CatcherCatchReady, AnimatorEvent::Type::CatcherReturn,
              AnimatorEvent::Type::CatcherReturn1B, AnimatorEvent::Type::CatcherReturn3B,
              AnimatorEvent::Type::AttachBall2Hand})
            events.Register(type, [this, type] { moments.push_back({type, engine::Time::time()}); });
    }
    void TearDown() override {
        ActorAnimation::AnimEvent().Remove();
        Instance::Destroy();
        engine::Template::ClearCache();
        WorldTest::TearDown();
    }
    Actor* Make(P role, int id = 1) {
        engine::GameObject* go = engine::Template::Instantiate("Character/ShippedBehaviourRig");
        Actor* actor =
            Instance::CreateActor(true, id, go, role, false, PlayerPitcherHand::R_Over, &setter, 0, 0, 0);
        Instance::SetupAI(actor);
        Frames(2);  // the controller's first state is entered
        return actor;
    }
    static void StartSimulation() {
        if (!engine::GameObject::Find("BaseBall"))
            engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        Instance::Initialize(false);
    }
    // Takes the actor's character off the field and starts a fresh simulation.
    void Retire(Actor* actor) {
        engine::GameObject* go = actor->model->gameObject.get();
        go->SetActive(false);
        Instance::Destroy();
        engine::GameObject::Destroy(go);
        Frames(1);
        StartSimulation();
        moments.clear();
    }
    static bool InState(Actor* actor, const char* path) {
        return actor->animator()->GetCurrentAnimatorStateInfo(0).IsName(path);
    }
    // The clock time of the first moment of that type; -1 when it never came.
    float TimeOf(AnimatorEvent::Type type) const {
        for (const auto& [t, at] : moments)
            if (t == type) return at;
        return -1;
    }
    int Count(AnimatorEvent::Type type) const {
        int n = 0;
        for (const auto& m : moments) n += m.first == type;
        return n;
    }
    // Runs frames until the predicate holds; false when it does not within the limit.
    template <typename Pred>
    static bool RunUntil(Pred pred, double limit = 10.0) {
        for (double t = 0; t < limit; t += kFrame) {
            if (pred()) return true;
            engine::Engine::Step(kFrame);
        }
        return pred();
    }
    // The pitcher set on the rubber, the delivery chosen, and bPitcherThrow given: the time from the
    // first move of the delivery to the release.
    float Delivery(Actor* pitcher, int throwType, float speed) {
        AniParamFunc::SetInt(pitcher, "nPitcherThrowType", throwType);
        AniParamFunc::SetFloat(pitcher, "PitchMotionSpeed", speed);
        AniParamFunc::SetTrigger(pitcher, "PitcherWait");
        EXPECT_TRUE(RunUntil([&] { return InState(pitcher, "DEFENDER.PITCHER.P_WAIT.P_wait"); }));
        moments.clear();
        AniParamFunc::SetBool(pitcher, "bPitcherThrow", true);
        EXPECT_TRUE(RunUntil([&] { return TimeOf(AnimatorEvent::Type::Throw) >= 0; }));
        return TimeOf(AnimatorEvent::Type::Throw) - TimeOf(AnimatorEvent::Type::ThrowStart);
    }

    ShippedSetter setter;
    std::vector<std::pair<AnimatorEvent::Type, float>> moments;
};

TEST_F(ShippedBehavioursTest, ThePitcherReleasesAtTheDeliveryTimesOfARealGame) {
    struct Case {
        const char* delivery;
        int throwType;
        float speed, low, high;
    };
    for (const Case& c : {Case{"windup", 2, 1.0f, 1.3f, 1.6f}, Case{"stretch", 1, 1.0f, 0.9f, 1.1f},
                          Case{"quick slide step", 1, 1.25f, 0.75f, 0.85f}}) {
        SCOPED_TRACE(c.delivery);
        Actor* pitcher = Make(P::ePP_P);
        const float release = Delivery(pitcher, c.throwType, c.speed);
        EXPECT_GE(release, c.low);
        EXPECT_LE(release, c.high);
        // The catcher is readied right after the release, in that order.
        std::vector<AnimatorEvent::Type> order;
        for (const auto& m : moments) order.push_back(m.first);
        EXPECT_EQ(order, (std::vector<AnimatorEvent::Type>{
                             AnimatorEvent::Type::ThrowStart, AnimatorEvent::Type::Throw,
                             AnimatorEvent::Type::CatcherCatchReady, AnimatorEvent::Type::ThrowEnd}));
        EXPECT_TRUE(InState(pitcher, "DEFENDER.PITCHER.P_THROW.P_throw_end"));
        Retire(pitcher);
    }
}

TEST_F(ShippedBehavioursTest, APitchReplayedAfterARewindReleasesNothingAndHoldsThePitcher) {
    Actor* pitcher = Make(P::ePP_P);
    AniParamFunc::SetBool(pitcher, "PRewind", true);
    pitcher->model->SetPosition({0, 0.25f, 18.8f}, false);
    pitcher->actorAnim->ForcePlayAnimation("DEFENDER.PITCHER.P_THROW.P_throw_1", 0, 0.0f);
    moments.clear();
    ASSERT_TRUE(RunUntil([&] { return InState(pitcher, "DEFENDER.PITCHER.P_THROW.P_throw_end"); }));
    const Vector3 atRelease = pitcher->model->GetPosition();
    Frames(20);
    EXPECT_EQ(Count(AnimatorEvent::Type::ThrowStart), 1);
    EXPECT_EQ(Count(AnimatorEvent::Type::ThrowEnd), 1);
    EXPECT_EQ(Count(AnimatorEvent::Type::Throw), 0);
    EXPECT_EQ(Count(AnimatorEvent::Type::CatcherCatchReady), 0);
    EXPECT_EQ(pitcher->model->GetPosition(), atRelease);

    // Without the rewind the same delivery releases and the follow-through carries him on.
    AniParamFunc::SetBool(pitcher, "PRewind", false);
    pitcher->actorAnim->ForcePlayAnimation("DEFENDER.PITCHER.P_THROW.P_throw_1", 0, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return Count(AnimatorEvent::Type::Throw) == 1; }));
    const Vector3 released = pitcher->model->GetPosition();
    Frames(20);
    EXPECT_GT(pitcher->model->GetPosition().z, released.z + 0.1f);
}

TEST_F(ShippedBehavioursTest, TheCatcherTakesThePitchAtItsMotionTimeThenReturnsTheBallAndResets) {
    Actor* catcher = Make(P::ePP_C);
    AniParamFunc::SetTrigger(catcher, "CatcherCatchReadyTrigger");
    ASSERT_TRUE(RunUntil([&] { return InState(catcher, "DEFENDER.CATCHER.C_CATCH.HD_catch_ready"); }));
    AniParamFunc::SetInt(catcher, "CatcherCatchDetailType", 16);  // in the dirt: 51 frames to the mitt
    AniParamFunc::SetTrigger(catcher, "CatcherCatchTrigger");
    ASSERT_TRUE(RunUntil([&] { return InState(catcher, "DEFENDER.CATCHER.C_CATCH.HD_catch_16"); }));
    const float caught = engine::Time::time();
    EXPECT_NEAR(catcher->animator()->GetCurrentAnimatorStateInfo(0).length, 51.0f / 60.0f + 1.4f, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return Count(AnimatorEvent::Type::CatcherReturn) == 1; }));
    EXPECT_NEAR(engine::Time::time() - caught, 51.0f / 60.0f + 1.4f, 2 * kFrame);
    EXPECT_TRUE(RunUntil([&] { return InState(catcher, "DEFENDER.CATCHER.C_RETURN.HD_return_16"); }, 0.2));
    // Back in the crouch, the catcher is reset: his catch parameters are cleared.
    ASSERT_TRUE(RunUntil([&] { return InState(catcher, "DEFENDER.CATCHER.C_WAIT.HD_wait"); }));
    EXPECT_EQ(AniParamFunc::GetInt(catcher, "CatcherCatchDetailType"), 0);
}

// A pitch hit at once (or ended at the plate) leaves the catch called after the catcher has left his
// stance; the reset between plays must drop it, or the catcher takes the next pitch as the delivery
// starts and returns the ball to the pitcher while it is in flight.
TEST_F(ShippedBehavioursTest, ACatchCalledAfterThePitchWasOverDoesNotCarryToTheNextPitch) {
    Actor* catcher = Make(P::ePP_C);
    catcher->Reset();
    Frames(1);
    AniParamFunc::SetTrigger(catcher, "CatcherCatchTrigger");
    Frames(10);
    ASSERT_TRUE(InState(catcher, "DEFENDER.CATCHER.C_WAIT.HD_wait"));
    catcher->Reset();
    // The next pitch: the catcher settles as the delivery starts and waits the delivery and flight out.
    AniParamFunc::SetTrigger(catcher, "CatcherCatchReadyTrigger");
    RunUntil([] { return false; }, 3.0);
    EXPECT_TRUE(InState(catcher, "DEFENDER.CATCHER.C_CATCH.HD_catch_ready"));
    EXPECT_EQ(Count(AnimatorEvent::Type::CatcherReturn), 0);
}

// A fielding move between pitches may give the pitcher a walk's stop and a turn in one step, and the
// turn waits while the stop plays. The reset before the next pitch brings him to his wait all the
// same, and the call to pitch starts his delivery.
TEST_F(ShippedBehavioursTest, APitcherGivenAStopAndATurnAsThePlayEndedDeliversTheNextPitch) {
    Actor* pitcher = Make(P::ePP_P);
    AniParamFunc::SetTrigger(pitcher, "StopWalk");
    AniParamFunc::SetTrigger(pitcher, "Turn");
    Frames(1);
    pitcher->Reset();
    RunUntil([] { return false; }, 1.0);
    ASSERT_TRUE(InState(pitcher, "DEFENDER.PITCHER.P_WAIT.P_wait"));
    AniParamFunc::SetBool(pitcher, "bPitcherThrow", true);
    EXPECT_TRUE(RunUntil([&] { return Count(AnimatorEvent::Type::ThrowStart) == 1; }, 1.0));
}

TEST_F(ShippedBehavioursTest, AStrikeoutThrowGoesFromTransferToReleaseIn07Seconds) {
    struct Case {
        int base;
        AnimatorEvent::Type moment;
    };
    for (const Case& c :
         {Case{1, AnimatorEvent::Type::CatcherReturn1B}, Case{2, AnimatorEvent::Type::CatcherReturn},
          Case{3, AnimatorEvent::Type::CatcherReturn3B}}) {
        SCOPED_TRACE(c.base);
        Actor* catcher = Make(P::ePP_C, c.base);
        AniParamFunc::SetInt(catcher, "SituationType", 1);
        AniParamFunc::SetInt(catcher, "SituationDetailType", c.base);
        AniParamFunc::SetTrigger(catcher, "tSituationC");
        const std::string transfer =
            "DEFENDER.CATCHER.C_RETURN.HD_STRIKEOUT_THROW_" + std::to_string(c.base) + "_AC";
        ASSERT_TRUE(RunUntil([&] { return InState(catcher, transfer.c_str()); }));
        const float start = engine::Time::time();
        moments.clear();
        ASSERT_TRUE(RunUntil([&] { return !moments.empty(); }));
        EXPECT_EQ(moments.front().first, c.moment);
        EXPECT_NEAR(moments.front().second - start, 0.7f, 2 * kFrame);
        Retire(catcher);
    }
}

TEST_F(ShippedBehavioursTest, ARunEndSendsTheRunnerToTheDugoutByItsGroup) {
    struct Case {
        const char* end;
        int endType;
        bool out;
        bool toDugout;
        bool footStep;
    };
    for (const Case& c : {Case{"first base kept", 1, false, false, false},
                          Case{"first base reached but out", 1, true, true, false},
                          Case{"thrown out at first", 4, true, true, true},
                          Case{"tagged out at home", 200, true, true, false},
                          Case{"safe on a head-first slide", 102, false, false, false},
                          Case{"safe at home", 203, false, true, true}}) {
        SCOPED_TRACE(c.end);
        Actor* runner = Make(P::ePP_RUNNER_1B);
        RunnerAI* ai = runner->aiRunner.get();
        ASSERT_NE(ai, nullptr);
        ai->isOut = c.out;
        runner->model->SetPosition({19.1f, 0, 19.4f}, false);
        AniParamFunc::SetBool(runner, "bOut", c.out);
        AniParamFunc::SetInt(runner, "nEndType", c.endType);
        AniParamFunc::SetInt(runner, "nRunStep", 3);
        AniParamFunc::SetTrigger(runner, "tRun");
        Frames(2);
        const engine::AnimatorStateInfo end = runner->animator()->GetCurrentAnimatorStateInfo(0);
        const bool dugout = RunUntil([&] { return ai->currState == runnerState::moveDugout; }, 5.0);
        EXPECT_EQ(dugout, c.toDugout);
        if (c.footStep) {
            // Stood up under his pelvis first: the pelvis is back over the root.
            EXPECT_NEAR(runner->model->footStep_byPelvis->transform()->localPosition().magnitude(), 0.0f,
                        1e-5f);
        }
        EXPECT_NE(runner->animator()->GetCurrentAnimatorStateInfo(0).fullPathHash, end.fullPathHash);
        Retire(runner);
    }
}

// The run's end places the runner in its move step alone: at every update, the one it starts in
// and those of its cross-fades included, he stands where the clip's root has come to.
TEST_F(ShippedBehavioursTest, ARunnerOnHisRunsEndStandsAtTheRootAfterEveryUpdate) {
    Actor* runner = Make(P::ePP_RUNNER_1B);
    const Vector3 start{19.1f, 0, 19.4f};
    runner->model->SetPosition(start, false);
    AniParamFunc::SetInt(runner, "nEndType", 1);  // first base kept: 2 m on in half a second
    AniParamFunc::SetInt(runner, "nRunStep", 3);
    AniParamFunc::SetTrigger(runner, "tRun");
    engine::Animator* animator = runner->animator();
    const auto inRunEnd = [animator] {
        const auto in = [](const engine::AnimatorStateInfo& info) {
            return info.IsName("ATTACKER.RUNNER.RUN_ACTION.RUN_END.BASE_1.NORMAL.normal_1b_end");
        };
        return in(animator->GetCurrentAnimatorStateInfo(0)) || in(animator->GetNextAnimatorStateInfo(0));
    };
    ASSERT_TRUE(RunUntil(inRunEnd, 2.0));
    int updates = 0;
    for (; inRunEnd() && updates < 120; ++updates) {
        const Vector3 at = runner->model->GetPosition();
        const Vector3 root = animator->rootPosition();
        ASSERT_EQ(at.x, root.x) << updates;
        ASSERT_EQ(at.z, root.z) << updates;
        engine::Engine::Step(kFrame);
    }
    EXPECT_GT(updates, 20);
    EXPECT_GT((runner->model->GetPosition() - start).magnitude(), 1.5f);
}

TEST_F(ShippedBehavioursTest, LeadStepsCoverTheAuthoredDistanceInTheAuthoredTime) {
    Actor* runner = Make(P::ePP_RUNNER_1B);
    RunnerAI* ai = runner->aiRunner.get();
    ASSERT_NE(ai, nullptr);
    const Vector3 base = Utility::GetBasePos(MBaseType::Base1);
    const Vector3 along = (Utility::GetBasePos(MBaseType::Base2) - base).normalized();
    ai->currentBase = MBaseType::Base1;
    ai->leadEndPosition = 3.0f;
    ai->currState = runnerState::wait;
    runner->model->SetPosition(base, false);
    // He leads facing the plate, the base path on his right.
    runner->model->gameObject->transform()->SetRotation(
        engine::Quaternion::LookRotation({-along.z, 0, along.x}));
    AniParamFunc::SetInt(runner, "LeadType", 1);
    AniParamFunc::SetTrigger(runner, "tLead");
    ASSERT_TRUE(RunUntil([&] {
        return InState(runner, "ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT.R_lead") ||
               runner->animator()->GetNextAnimatorStateInfo(0).IsName(
                   "ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT.R_lead");
    }));
    Frames(29);
    EXPECT_NEAR(Vector3::Distance(runner->model->GetPlayerPos_YZero(), base + along * 1.5f), 0.0f, 0.06f);
    Frames(35);
    EXPECT_NEAR(Vector3::Distance(runner->model->GetPlayerPos_YZero(), base + along * 3.0f), 0.0f, 1e-3f);

    // The second lead: the clip's root carries him 0.95 m further in 1 s.
    ai->currState = runnerState::lead;
    AniParamFunc::SetInt(runner, "LeadType", 2);
    AniParamFunc::SetTrigger(runner, "tLead");
    Frames(1);
    Frames(70);
    EXPECT_NEAR(Vector3::Distance(runner->model->GetPlayerPos_YZero(), base + along * 3.95f), 0.0f, 0.02f);
}

TEST_F(ShippedBehavioursTest, TheMoundCalibrationLiftsTheFeetOntoTheMound) {
    engine::GameObject* mound = engine::GameObject::Create("mound");
    mound->SetLayer(engine::LayerMask::NameToLayer("Floor_Mound"));
    auto* box = mound->AddComponent<engine::BoxCollider>();
    box->SetCenter({0, 0.125f, 18.8f});
    box->SetSize({6, 0.25f, 6});
    engine::Physics::SyncTransforms();
    Actor* pitcher = Make(P::ePP_P);
    pitcher->dPlayer->SetMoundCheckHeightModify(0.1f);  // placed 0.1 m up, the mound is 0.25 m high here
    pitcher->model->SetPosition({0.5f, 0.1f, 18.8f}, false);
    pitcher->actorAnim->ForcePlayAnimation("DEFENDER.PITCHER.P_DEFENCE.P_defence_ready", 0, 0.0f);
    Frames(1);
    EXPECT_NEAR(pitcher->dPlayer->MoundCheckYModify, -0.15f, 1e-4f);
    engine::Animator* animator = pitcher->animator();
    auto lift = [&] { return animator->bodyPosition().y - animator->transform()->position().y; };
    Frames(5);  // 0.1 s into the ease: 1 + sin 315 degrees of the way
    EXPECT_NEAR(lift(), 0.15f * (1.0f - std::sqrt(0.5f)), 0.01f);
    Frames(12);
    EXPECT_NEAR(lift(), 0.15f, 1e-4f);
}

TEST_F(ShippedBehavioursTest, CatchStatesHandTheFielderHisRoundingTimeWalkOffAndBallInHand) {
    // An outfielder's pick-up in the outfield: he may round toward a base after the row's delay.
    Actor* left = Make(P::ePP_LF, 1);
    Actor* shortstop = Make(P::ePP_SS, 2);
    for (Actor* fielder : {left, shortstop}) {
        AniParamFunc::SetInt(fielder, "HitCatchType", 3011);
        AniParamFunc::SetTrigger(fielder, "HitCatch");
    }
    moments.clear();
    const float start = engine::Time::time();
    Frames(2);
    EXPECT_FLOAT_EQ(static_cast<DPlayer&>(*left->dPlayer).roundingStartTime, 0.6f);
    EXPECT_FLOAT_EQ(static_cast<DPlayer&>(*shortstop->dPlayer).roundingStartTime, -1.0f);
    // The ball goes into the hand halfway through the delay after the catch (1.2 s + 0.3 s).
    ASSERT_TRUE(RunUntil([&] { return Count(AnimatorEvent::Type::AttachBall2Hand) == 2; }, 3.0));
    EXPECT_NEAR(TimeOf(AnimatorEvent::Type::AttachBall2Hand) - start, 1.5f, 3 * kFrame);
    Frames(60);
    EXPECT_EQ(Count(AnimatorEvent::Type::AttachBall2Hand), 2);

    // A fly caught with its end motion: the end tells him how and when to walk off.
    AniParamFunc::SetInt(left, "HitCatchType", 4001);
    AniParamFunc::SetBool(left, "HitCatchToEndMotion", true);
    AniParamFunc::SetTrigger(left, "HitCatch");
    ASSERT_TRUE(RunUntil([&] { return InState(left, "DEFENDER.DEFENSE.HIT_CATCH.catch_end_4001"); }, 3.0));
    EXPECT_EQ(static_cast<DPlayer&>(*left->dPlayer).goDugoutType, 1);
    EXPECT_FLOAT_EQ(static_cast<DPlayer&>(*left->dPlayer).goDugoutTime, 0.8f);
}

TEST_F(ShippedBehavioursTest, ABackPedalWatchesFrontOnceTheBallIsWithinFiveMetres) {
    Actor* centre = Make(P::ePP_CF);
    centre->model->SetPosition({0, 0, 62}, false);  // the pelvis stands 0.1 m further out
    Vector3 ball{0, 0, 50};
    centre->dPlayer->ballOrCatcherPos = [&] { return ball; };
    AniParamFunc::SetInt(centre, "RunType", 30);
    AniParamFunc::SetTrigger(centre, "Run");
    Frames(3);
    EXPECT_FALSE(AniParamFunc::GetBool(centre, "RunWatchFront"));
    ball = {0, 3, 58};
    Frames(1);
    EXPECT_TRUE(AniParamFunc::GetBool(centre, "RunWatchFront"));
}

TEST_F(ShippedBehavioursTest, BehavioursForgetTheirActorWhenTheSimulationGoesBeforeTheCharacter) {
    Actor* pitcher = Make(P::ePP_P);
    engine::Animator* animator = pitcher->animator();
    pitcher->actorAnim->ForcePlayAnimation("DEFENDER.PITCHER.P_THROW.P_throw_1", 0, 0.0f);
    Frames(2);
    Instance::Destroy();
    for (PlayerStateMachineBase* behaviour : animator->GetBehaviours<PlayerStateMachineBase>())
        EXPECT_EQ(behaviour->actor(), nullptr);
    Frames(90);  // the delivery plays on through its release without an actor
    EXPECT_EQ(Count(AnimatorEvent::Type::Throw), 0);
    StartSimulation();
}

}  // namespace

// The batter's behaviour acts only in his move states, each of which the shipped controller has;
// the animator leaves it uncalled in every other state.
TEST_F(ShippedBehavioursTest, TheBatterActsInHisMoveStatesOnly) {
    const auto controller = engine::AnimatorController::Load(kOffence);
    ASSERT_NE(controller, nullptr);
    const AnimatorBatter batter;
    std::vector<std::string> moves;
    for (const std::string& name : AnimatorBatter::MoveStateNames())
        moves.push_back("ATTACKER.BATTER." + name);
    int found = 0;
    for (const auto& state : controller->graph().states()) {
        const bool move = std::find(moves.begin(), moves.end(), state.fullPath) != moves.end();
        found += move;
        EXPECT_EQ(batter.CallbacksIn(state.fullPathHash), move ? 0xFF : 0) << state.fullPath;
    }
    EXPECT_EQ(found, static_cast<int>(moves.size()));
}
