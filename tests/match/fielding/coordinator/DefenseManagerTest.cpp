/*
 * Exercises the defence coordinator's clock, callback queue and record of the ball holder in a
 * small world with fielders and a ball, without playing a whole ball through. Events such as a
 * throw start, a hit, a hold or a steal are raised directly on the coordinator, and Frame moves
 * the engine and the defence on together. The tests then read the clock, the pending callbacks and
 * the positions it reports. The parameterised pitches check that the catcher's motion starts early
 * enough to end as the ball arrives.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/acts/DActMove.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/InfoContainer.h"
#include "tests/support/Fielders.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;
using engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class DefenseManagerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::LayerMask::Reload();
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        Instance::Initialize(false);
        testsupport::CreateFielders();
        defence = Instance::DEFENSE_MANAGER();
        // The fielders have to exist before this call, since it binds them to the coordinator.
        defence->SetupDefensePlayer();
        // Anything queued while setting up is dropped, so IsInvoking answers only for what the
        // test itself causes.
        DInvokeManager::Reset();
    }
    void TearDown() override {
        Instance::Destroy();
        WorldTest::TearDown();
        engine::LayerMask::Reload();
    }
    // One rendered frame of the defence.
    void Frame() {
        // The engine steps first, so that the defence update works with the time of the new frame.
        engine::Engine::Step(kFrame);
        defence->DUpdate();
    }
    // A straight pitch from the hand to the plate.
    static BallData Pitch() {
        BallData data;
        data.count = 3;
        // The minimum and maximum points are the same, so the value of 0.5 given to
        // BuildSplinePoint cannot change the curve. The ball goes from height 1.8 at distance 18,
        // through 1.3 at 9, to 0.8 at 0.
        data.SPMin = data.SPMax = {{0, 1.8f, 18}, {0, 1.3f, 9}, {0, 0.8f, 0}};
        return data;
    }
    // Throws a pitch of that flight time and returns the defence clock at which the catcher's
    // catch motion is triggered, with the catch-ready event right after the release.
    float CatchTriggerTime(float reachTime) {
        BallManager* ball = Instance::BALL_MANAGER();
        ball->BuildSplinePoint(Pitch(), 0.5f, {0, 1.8f, 18}, {0, 0.8f, 0});
        defence->OnEnterThrowStart({0, 0.8f, 0});
        float pitchTime = 0;
        // Keeps a pitch time of its own next to the defence clock. Both start from zero at the
        // throw start and grow by one frame per step, so the trigger time can be compared with the
        // ball's flight time.
        auto step = [&] {
            Frame();
            pitchTime += static_cast<float>(kFrame);
            ball->UpdateBallLocation(pitchTime, reachTime);
        };
        // One step puts the ball in flight before the catch is planned. Without it, the catch
        // would be timed from the shared situation, as in the test without a pitch.
        step();
        defence->OnCatcherCatchSetup();
        // 240 frames are four seconds, far more than the slowest pitch of 0.9. If the motion is
        // not triggered by then, the -1 below makes the caller's assertion fail.
        for (int i = 0; i < 240; ++i) {
            step();
            if (DInvokeManager::IsInvoking("CatcherCatchFramingStart")) return defence->CurTime();
        }
        return -1;
    }
    DefenseManager* defence = nullptr;
};

TEST_F(DefenseManagerTest, FieldersAreBoundByIndexAndPosition) {
    EXPECT_EQ(defence->GetDPlayer(0), Instance::GetDPlayer(0));
    EXPECT_EQ(defence->GetDPlayer(P::ePP_RF), Instance::GetDPlayer(8));
    // The nine fielders take indices 0 to 8, so 9 is the first one out of range. That index and
    // the positions that are not fielders give null and not somebody else's entry.
    EXPECT_EQ(defence->GetDPlayer(9), nullptr);
    EXPECT_EQ(defence->GetDPlayer(P::ePP_NONE), nullptr);
    EXPECT_EQ(defence->GetDPlayer(P::ePP_BATTER), nullptr);
    EXPECT_TRUE(static_cast<bool>(defence->GetDPlayer(P::ePP_SS)->ballOrCatcherPos));
}

struct PitchCase {
    const char* name;
    float reachTime;
};

class CatcherCatchTest : public DefenseManagerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CatcherCatchTest, CatchMotionMeetsTheBallOnItsArrival) {
    float reach = GetParam().reachTime;
    // Without a controller the catch motion is the default one.
    float motionTime = AIFunc::GetCatcherCatchMotionTime(-1);
    float triggered = CatchTriggerTime(reach);
    ASSERT_GE(triggered, 0);
    // For the slow pitch, the trigger has to come at 0.9 less the motion time. It can only be seen
    // on a whole frame, hence the tolerance of one and a half frames, 0.025.
    EXPECT_NEAR(triggered + motionTime, reach, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(Instance::INFO_CONTAINER()->pitchBallReachTime, reach);
}

INSTANTIATE_TEST_SUITE_P(Pitches, CatcherCatchTest,
                         ::testing::Values(PitchCase{"Slow", 0.9f}, PitchCase{"Fast", 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefenseManagerTest, WithoutAPitchInFlightTheSituationTimesTheCatch) {
    defence->OnEnterThrowStart({0, 0.8f, 0});
    // The reach time is set after the throw start and before the catch setup, which works out the
    // delay of the callback from it.
    Instance::INFO_CONTAINER()->SetPitchBallReachTime(1.0f);
    defence->OnCatcherCatchSetup();
    EXPECT_TRUE(DInvokeManager::IsInvoking("OnCatcherCatch"));
    while (DInvokeManager::IsInvoking("OnCatcherCatch")) Frame();
    EXPECT_NEAR(defence->CurTime(), 1.0f - AIFunc::GetCatcherCatchMotionTime(-1), 1.5 * kFrame);
}

TEST_F(DefenseManagerTest, ClockRunsOnlyWhilePlaying) {
    defence->OnEnterThrowStart({});
    EXPECT_TRUE(defence->Play());
    Frame();
    EXPECT_NEAR(defence->CurTime(), kFrame, 1e-6);
    defence->OnEnterThrowWait();
    EXPECT_FALSE(defence->Play());
    EXPECT_EQ(defence->BallHavePlayer(), P::ePP_P);
    bool fired = false;
    // A negative delay makes the callback overdue at once. It still must not run, because the
    // queue stands still with the clock while play is off.
    DInvokeManager::Invoke(
        "due", [&] { fired = true; }, -1);
    float before = defence->CurTime();
    Frame();
    EXPECT_FALSE(fired);
    EXPECT_FLOAT_EQ(defence->CurTime(), before);
}

TEST_F(DefenseManagerTest, HitRestartsTheClockAndKeepsPlannedActsInPlace) {
    defence->OnEnterThrowStart({});
    DPlayer* shortstop = defence->GetDPlayer(P::ePP_SS);
    for (int i = 0; i < 30; ++i) Frame();
    float atHit = defence->CurTime();
    // Thirty frames bring the clock to about 0.5, so the move is planned from 1.0 to 2.5. The hit
    // sets the clock back to zero, and the times must shift by the same 0.5 to give 0.5 and 2.0.
    // Otherwise the fielder would start half a second late.
    shortstop->AddActMove(atHit + 0.5f, atHit + 2.0f, {0, 0, 30}, {0, 0, 40}, false);
    defence->OnHit();
    EXPECT_FLOAT_EQ(defence->CurTime(), 0.0f);
    auto* move = static_cast<DActMove*>(shortstop->ActList().back().get());
    EXPECT_NEAR(move->m_StartTime, 0.5f, 1e-5f);
    EXPECT_NEAR(move->m_EndTime, 2.0f, 1e-5f);
    EXPECT_EQ(defence->BallHavePlayer(), P::ePP_NONE);
}

TEST_F(DefenseManagerTest, EarlyBallReleaseFiresThroughTheFrameStep) {
    defence->OnEnterThrowStart({});
    DInvokeManager::Invoke(
        "OnThrowBallStart", [] {}, 5.0f);
    // The callback was queued for 5.0, but this start time of 0.01 lies within the first frame of
    // about 0.017, so that one frame has to release it.
    defence->InvokedThrowStartTIme = 0.01f;
    Frame();
    EXPECT_FALSE(DInvokeManager::IsInvoking("OnThrowBallStart"));
}

TEST_F(DefenseManagerTest, FacingPointDuringAHoldIsTheMoundOnlyWhileThePitcherHoldsTheBall) {
    defence->OnHold_Event();
    EXPECT_EQ(defence->BallPos(), Vector3(0, 0, 18.8f));
    // The hold is still on and only the holder changes, which shows that the mound is not used for
    // the hold as such.
    defence->SetBallHavePlayer(P::ePP_C);
    EXPECT_EQ(defence->BallPos(), Vector3(0, 0, 0));
}

TEST_F(DefenseManagerTest, FacingPointIsTheHolderOnTheGround) {
    defence->OnEnterThrowStart({});
    // He is put at height 1 so that the flattening shows: the facing point keeps x and z but has
    // height 0.
    defence->GetDPlayer(P::ePP_2B)->SetPosition_Force({10, 1, 30});
    defence->SetBallHavePlayer(P::ePP_2B);
    EXPECT_EQ(defence->BallPos(), Vector3(10, 0, 30));
}

TEST_F(DefenseManagerTest, CameraFollowsTheCatchPointOnceACatchIsDecided) {
    // The decision keeps a pointer to the motion, so the motion is static and outlives the test
    // body.
    static const DHitCatchMotionInfo kMotion{};
    DHitCatchManager& decision = *defence->HIT_CATCH_MANAGER();
    decision.Info.emplace();
    decision.Info->Position = {3, 2, 40};
    decision.Info->MotionInfo = &kMotion;
    decision.SetupDone = true;
    EXPECT_EQ(defence->GetBallPos_For_Camera(), Vector3(3, 0, 40));
    // With the decision gone, the camera has to go back to the ball itself.
    decision.Reset();
    EXPECT_EQ(defence->GetBallPos_For_Camera(), Instance::BALL_MANAGER()->GetBallPos());
}

TEST_F(DefenseManagerTest, ShiftWithoutAFormationChangesNothing) {
    defence->SetFormationShift(12345, false);
    // With no formation in use the ID is -1, and asking for a shift must not put the requested ID
    // in its place.
    EXPECT_EQ(defence->CurrentFormationID, -1);
}

TEST_F(DefenseManagerTest, ResetEmptiesTheQueueAndClearsTheSituation) {
    InfoContainer* info = Instance::INFO_CONTAINER();
    // Reset has to clear three separate places: the callback queue, the shared situation and the
    // state of each fielder. The test dirties one or more values in all of them first.
    info->SetStealOrHoldOrWildPitch(true);
    info->HoldBase = MBaseType::Base1;
    DInvokeManager::Invoke(
        "pending", [] {}, 1);
    defence->GetDPlayer(P::ePP_CF)->State = DEFENSE_STATE_TYPE::Backup;
    defence->Reset();
    EXPECT_FALSE(DInvokeManager::IsInvoking("pending"));
    EXPECT_FALSE(info->StealOrHoldOrWildPitch);
    EXPECT_EQ(info->HoldBase, MBaseType::None);
    EXPECT_EQ(defence->GetDPlayer(P::ePP_CF)->State, DEFENSE_STATE_TYPE::None);
}

TEST_F(DefenseManagerTest, StealRestartsTheClockWithTheCatcherHoldingTheBall) {
    defence->OnSteal();
    EXPECT_TRUE(defence->Play());
    EXPECT_FLOAT_EQ(defence->CurTime(), 0.0f);
    EXPECT_EQ(defence->BallHavePlayer(), P::ePP_C);
    EXPECT_EQ(defence->GetDPlayer(P::ePP_C)->State, DEFENSE_STATE_TYPE::CatcherCatch);
    EXPECT_TRUE(Instance::INFO_CONTAINER()->StealOrHoldOrWildPitch);
    EXPECT_EQ(defence->FIELD_FORMATION_MANAGER()->GetCurEvent(), FIELD_FORMATION_EVENT::Steal_Defense);
}

TEST_F(DefenseManagerTest, ADestroyedCoordinatorNoLongerTimesTheQueue) {
    // TearDown calls Destroy again after this, so a second call has to do no harm.
    Instance::Destroy();
    bool fired = false;
    // Without the coordinator the queue has no clock. The callback must be neither run nor kept,
    // since an entry left pending would outlast the local flag it refers to.
    DInvokeManager::Invoke(
        "dropped", [&] { fired = true; }, 0);
    DInvokeManager::Update();
    EXPECT_FALSE(fired);
    EXPECT_FALSE(DInvokeManager::IsInvoking("dropped"));
}

TEST_F(DefenseManagerTest, PlayIsDoneWhenNoActionIsPending) {
    EXPECT_TRUE(defence->IsPlayDone());
    EXPECT_TRUE(defence->IsEnableTurnEnd());
}

}  // namespace
