#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "PlayFixture.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/StadiumCollision.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerPitchUseRate.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/coordinator/FIELD_FORMATION_BEHAVIOUR.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/flow/ActState.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameState.h"
#include "match/flow/Instance.h"
#include "match/flow/SinglePlayModule.h"
#include "match/presentation/GameCamera.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MControlType.h"

namespace {

using B = Zelt::Mechanism::FIELD_FORMATION_BEHAVIOUR;
using GS = GameStateType;
using P = E_PLAYER_POSITION;

// The match's fixed step as the match scene's driver takes it, with the test's own work after it.
class StepDriver : public engine::Component {
  public:
    void FixedUpdate() override {
        Match::Instance::PhysicsTick();
        if (afterStep) afterStep();
    }
    std::function<void()> afterStep;
};

// The shipped match with its fielders on the field, the play module's states entered as the
// state machine enters them.
class PlayStatesTest : public PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine::LogCapture quiet;
        ASSERT_TRUE(Match::Instance::Loading());
        GameModule::Register(PlayModuleType::SinglePlay,
                             [] { return std::make_unique<Match::SinglePlayModule>(); });
        gm->ChangeModule(PlayModuleType::SinglePlay, true);
        gm->playerMgr->CreatePitcher();
        gm->playerMgr->CreateDefender();
        Events().OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Setup, -1);
        // The computer fields, so this client leads the fielders.
        Zelt::Mechanism::Instance::INFO_CONTAINER()->SetDefenseControlType(Zelt::Mechanism::MControlType::AI);
    }
    static Zelt::Mechanism::EventManager& Events() { return *Zelt::Mechanism::Instance::EVENT_MANAGER(); }
    static Zelt::Mechanism::DefenseManager& Defence() {
        return *Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    }
    static B Action(P role) {
        const Zelt::Mechanism::DFieldFormationBehaviour* behaviour =
            Defence().FIELD_FORMATION_MANAGER()->GetFormationBehaviour(Defence().GetDPlayer(role));
        return behaviour ? behaviour->actionType : B::None;
    }
    void TearDown() override {
        PlayFixture::TearDown();
        // A camera a test made would be the next match's camera: matches find theirs by name.
        while (engine::GameObject* camera = engine::GameObject::Find("BatterCamera"))
            engine::GameObject::DestroyImmediate(camera);
        engine::Time::SetTimeScale(1.0f);  // the module's states set the game speed
    }
    void Enter(GS state) { gm->gameState->SetState(state, true); }

    // A runner on first and the match's fixed step driven as its scene drives it; Go enters a play
    // with him on his way to second.
    struct RunningPlay {
        Match::BasePlayModule& module;
        StepDriver* driver;
        Zelt::Mechanism::RunnerAI* runner;
    };
    RunningPlay MakeRunningPlay() {
        return {static_cast<Match::BasePlayModule&>(*gm->gameModule->curModule),
                engine::GameObject::Create("MatchScene")->AddComponent<StepDriver>(),
                Runner(P::ePP_RUNNER_1B, 1, {Zelt::Mechanism::MBaseType::Base1})};
    }
    void Go(const RunningPlay& play) {
        play.runner->isOut = false;
        play.runner->SetRunDirection(Zelt::Mechanism::runDirection::RunTo2B);
        Enter(GS::Control);
    }
};

TEST_F(PlayStatesTest, TheFieldersWalkToTheirDugoutWhenTheHalfInningChangesAndWhenTheMatchEnds) {
    for (GS state : {GS::ChangeInning, GS::GameEnd}) {
        SCOPED_TRACE(EnumToString(state));
        engine::LogCapture quiet;
        Events().OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Reset, -1);
        for (int role = 1; role <= 9; ++role) ASSERT_NE(Action(static_cast<P>(role)), B::Go_Dugout) << role;
        Enter(state);
        for (int role = 1; role <= 9; ++role) EXPECT_EQ(Action(static_cast<P>(role)), B::Go_Dugout) << role;
    }
}

// A pitch nobody hits: seen from behind the plate the ball goes from the screen at the plate; with
// the catcher's arm in the shot it is hidden there and ends the pitch in his glove. Either way a
// swing after it comes too late.
TEST_F(PlayStatesTest, APitchNotHitEndsInTheCatchersGloveOnlyWhenTheShotShowsHisArm) {
    engine::LogCapture quiet;
    engine::Camera* eye = engine::GameObject::Create("BatterCamera")->AddComponent<engine::Camera>();
    gm->gameCamera->Initialize();
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    BallManager& ball = *gm->ballMgr;
    ball.Initialize();
    const engine::GameObject* glove = Defence().GetDPlayer(P::ePP_C)->model()->glove.get();
    ASSERT_NE(glove, nullptr);
    for (bool armInShot : {true, false}) {
        SCOPED_TRACE(armInShot ? "the catcher's arm in the shot" : "the shot from behind the plate");
        eye->transform()->SetPosition(armInShot ? engine::Vector3{0, 2, -6} : engine::Vector3{0, 1, -2});
        ASSERT_EQ(gm->gameCamera->isActiveCatcherArm(), armInShot);
        gm->gameAct->pitching.SelectPitch(home().pitcher()->playerAttribute->GetFirstPitchTID(),
                                          {0.0f, 0.75f}, PitchRelease::Normal);
        gm->gameAct->pitching.OnPitchInfo();
        info().pitchInfo.ballReachTime = 0.01f;
        Enter(GS::Throw);
        ASSERT_EQ(ball.ballType(), BallType::PitchBall);
        gm->gameModule->curModule->OnUpdate(GS::Throw);
        ASSERT_GE(ball.pitchRatio(), 1.0f);
        EXPECT_EQ(ball.ballType(), armInShot ? BallType::PitchBall : BallType::None);
        EXPECT_FALSE(ball.ballObject()->activeSelf());
        info().isSwing = false;
        gm->gameInterface->OnSwing(true);
        EXPECT_FALSE(info().isSwing) << "the pitch has gone by, seen or not";
        Enter(GS::ThrowEnd);
        EXPECT_EQ(ball.ballType(), armInShot ? BallType::CatchBall : BallType::None);
        EXPECT_EQ(ball.ballObject()->transform()->parent() == glove->transform(), armInShot);
        EXPECT_EQ(ball.ballObject()->activeSelf(), armInShot);
        ball.Reset();
    }
}

// Entering Throw throws the released pitch: the ball is aimed through its point, and the pitcher
// counts it as a pitch of its kind.
TEST_F(PlayStatesTest, TheReleasedPitchIsTheOneThrownAndCounted) {
    engine::LogCapture quiet;
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    BallManager& ball = *gm->ballMgr;
    ball.Initialize();
    Match::Player& thrower = *home().pitcher();
    const PlayerPitchStat& pitch = thrower.playerAttribute->PitchStat().back();
    const int count = thrower.pitchCount();
    const int uses = thrower.pitchUseRate->GetPitchUseCount(pitch.kindType());
    gm->gameAct->pitching.SelectPitch(pitch.pitchTID, {0.1f, 0.6f}, PitchRelease::Normal);
    const Match::PitchInfo& released = gm->gameAct->pitching.OnPitchInfo();
    Enter(GS::Throw);
    ASSERT_EQ(ball.ballType(), BallType::PitchBall);
    EXPECT_EQ(ball.splineZeroPos(), released.pitchPos);
    EXPECT_EQ(thrower.pitchCount(), count + 1);
    EXPECT_EQ(thrower.pitchUseRate->GetPitchUseCount(pitch.kindType()), uses + 1);
    ball.Reset();
}

// A run of fixed steps taken at once where the state only waits leaves it as its updates one at a
// time would: it ends before the update that ends the wait, with the timer and the pitch's count at
// the same float sums.
TEST_F(PlayStatesTest, ARunOfWaitingStepsEndsBeforeTheUpdateThatEndsTheWait) {
    engine::LogCapture quiet;
    auto& module = static_cast<Match::BasePlayModule&>(*gm->gameModule->curModule);
    constexpr int kSteps = 1000;
    struct Case {
        const char* name;
        GS state;
        float timer;  // below 0: stopped
        float pitchIn;
    };
    const float admission = module.GetPlayTime(GS::BatterAdmission);
    // A time one step short of the play time, whose step lands on it exactly: that update ends it.
    const float step = engine::Time::fixedDeltaTime();
    float landing = admission - step;
    while (landing + step < admission) landing = std::nextafter(landing, admission);
    while (landing + step > admission) landing = std::nextafter(landing, 0.0f);
    ASSERT_EQ(landing + step, admission);
    for (const Case& c : {Case{"the play time nearly over", GS::BatterAdmission, admission - 0.1f, 0.0f},
                          Case{"a step landing on the play time", GS::BatterAdmission, landing, 0.0f},
                          Case{"the computer's pitch count landing on 0", GS::Ready2Hit, 0.0f, step},
                          Case{"the play time over at once", GS::BatterAdmission, admission - 0.01f, 0.0f},
                          Case{"the computer's pitch nearly due", GS::Ready2Hit, 0.0f, 0.1f},
                          Case{"the computer's pitch due at once", GS::Ready2Hit, 0.0f, 0.01f},
                          Case{"a stopped timer", GS::TurnEnd, -1.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        auto arrange = [&] {
            gm->gameState->nextState = GS::None;
            Enter(c.state);
            if (c.timer < 0.0f) module.timer.Active(false);
            module.timer.Time(std::max(c.timer, 0.0f));
            info().pitchAndStealTime = c.pitchIn;
        };
        arrange();
        const int taken = module.WaitSteps(c.state, kSteps);
        const float timer = module.timer.Time();
        const float pitchIn = info().pitchAndStealTime;
        arrange();
        int waited = 0;
        float timerThen = module.timer.Time();
        float pitchInThen = info().pitchAndStealTime;
        for (; waited < kSteps; ++waited) {
            module.OnUpdate(c.state);
            if (gm->GetNextGameState() != GS::None) break;
            timerThen = module.timer.Time();
            pitchInThen = info().pitchAndStealTime;
        }
        EXPECT_EQ(taken, waited);
        EXPECT_EQ(timer, timerThen);
        EXPECT_EQ(pitchIn, pitchInThen);
    }
    // In a play: up to its end once no runner runs; while one does, every update restarts the timer.
    Zelt::Mechanism::RunnerAI* runner = Runner(P::ePP_RUNNER_1B, 1, {Zelt::Mechanism::MBaseType::Base1});
    runner->SetRunDirection(Zelt::Mechanism::runDirection::RunTo2B);
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "a runner running" : "no runner running");
        runner->isOut = !running;
        auto arrange = [&] {
            gm->gameState->nextState = GS::None;
            Enter(GS::Control);
            module.timer.Time(0.5f);
        };
        arrange();
        ASSERT_TRUE(module.timer.Active());
        const int taken = module.WaitSteps(GS::Control, kSteps);
        const float timer = module.timer.Time();
        arrange();
        int waited = 0;
        float timerThen = module.timer.Time();
        for (; waited < kSteps; ++waited) {
            module.OnUpdate(GS::Control);
            if (gm->GetNextGameState() != GS::None) break;
            timerThen = module.timer.Time();
        }
        EXPECT_EQ(taken, waited);
        EXPECT_EQ(timer, timerThen);
        EXPECT_EQ(waited == kSteps, running);
    }
    runner->isOut = true;
    gm->gameState->nextState = GS::None;
    Enter(GS::Control);
    ASSERT_TRUE(module.timer.Active());
    EXPECT_EQ(module.WaitSteps(GS::Throw, kSteps), 0) << "a pitch in flight is updated step by step";
}

// With the ball in flight the run ends before the step that reports it (the catcher's return
// landing), with the ball's clocks where its steps one by one leave them.
TEST_F(PlayStatesTest, ARunOfWaitingStepsWithTheBallInFlightEndsBeforeItsFirstReport) {
    engine::LogCapture quiet;
    auto& module = static_cast<Match::BasePlayModule&>(*gm->gameModule->curModule);
    engine::LayerMask::Reload();
    engine::GameObject* park = StadiumCollision::Load();
    ASSERT_NE(park, nullptr);
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    BallManager& ball = *gm->ballMgr;
    ball.Initialize();
    ball.SetReportCallBack(Match::ActState::OnBallReport);
    auto arrange = [&] {
        gm->gameState->nextState = GS::None;
        Enter(GS::TurnEnd);
        module.timer.Active(false);
        ball.MakeDirectionalThrowBall({0, 1.5f, 0.5f}, {0, 0, 1}, 20, 1.74f);
        ASSERT_TRUE(ball.ballPhysics()->IsActive());
    };
    arrange();
    const std::uint64_t reports = gm->ballReports;
    int quietSteps = 0;
    float action = 0.0f;
    for (; quietSteps < 1000; ++quietSteps) {
        action = ball.ballPhysics()->GetActionTime();
        gm->PhysicsTick();
        if (gm->ballReports != reports) break;
    }
    ASSERT_GT(quietSteps, 0);
    ASSERT_LT(quietSteps, 1000);
    arrange();
    const std::uint64_t reportsThen = gm->ballReports;
    EXPECT_EQ(gm->WaitPhysicsTicks(1000), quietSteps);
    EXPECT_EQ(gm->ballReports, reportsThen);
    EXPECT_EQ(ball.ballPhysics()->GetActionTime(), action);
    gm->PhysicsTick();
    EXPECT_NE(gm->ballReports, reportsThen) << "the next step reports";
    ball.Reset();
    engine::GameObject::DestroyImmediate(park);
}

// In a play the state's timer starts again at every fixed step while a runner still runs; once
// none does, the step counts it (or the play ends there). The runner stops between two steps of
// one frame, with a ball report, or after the frame's last step: the step after it counts.
TEST_F(PlayStatesTest, TheStepAfterTheRunnerStopsCountsWithABallReportOrInTheNextFrame) {
    engine::LogCapture quiet;
    const RunningPlay play = MakeRunningPlay();
    auto& [module, driver, runner] = play;
    struct Case {
        const char* name;
        int stopsAfterStep;  // of the frame's two
        bool reported;
    };
    for (const Case& c :
         {Case{"a ball report between the steps", 1, true}, Case{"after the frame's last step", 2, false}}) {
        SCOPED_TRACE(c.name);
        Go(play);
        std::vector<bool> counted;
        driver->afterStep = [&] {
            counted.push_back(gm->GetGameState() != GS::Control || module.timer.Time() > 0.0f);
            if (static_cast<int>(counted.size()) != c.stopsAfterStep) return;
            runner->isOut = true;
            if (c.reported) Match::ActState::OnBallReport(ObjectReportType::BallImpact);
        };
        // Two frames, the first of exactly two fixed steps whatever the clock owes the next one.
        engine::Time::SetTimeScale(1.0f);
        engine::Engine::StepTicks(2 * engine::Time::FixedStepTicks - engine::Time::fixedStepOwedTicks());
        ASSERT_EQ(counted.size(), 2u);
        engine::Engine::StepTicks(engine::Time::FixedStepTicks);
        ASSERT_GE(counted.size(), 3u);
        const auto first = std::find(counted.begin(), counted.end(), true) - counted.begin();
        EXPECT_EQ(first, c.stopsAfterStep);  // the index of the step after it
        driver->afterStep = nullptr;
    }
}

// The headless frame planner asks the same before a frame, and the frame's first step takes its
// answer. The runner stops after the planner asked: with a ball report before the step, or with a
// frame of no fixed step (its updates run) in between, the next step counts.
TEST_F(PlayStatesTest, TheStepAfterThePlannerCountsWhenABallReportOrAFrameCameBetween) {
    engine::LogCapture quiet;
    const RunningPlay play = MakeRunningPlay();
    auto& [module, driver, runner] = play;
    struct Case {
        const char* name;
        bool reported;
        bool frameBetween;
    };
    for (const Case& c :
         {Case{"a ball report", true, false}, Case{"a frame without a fixed step", false, true}}) {
        SCOPED_TRACE(c.name);
        Go(play);
        engine::Time::SetTimeScale(1.0f);
        std::vector<bool> counted;
        driver->afterStep = [&] {
            counted.push_back(gm->GetGameState() != GS::Control || module.timer.Time() > 0.0f);
        };
        // Frames of exactly one fixed step, whatever the clock owes the next one.
        auto oneStep = [] {
            engine::Engine::StepTicks(engine::Time::FixedStepTicks - engine::Time::fixedStepOwedTicks());
        };
        oneStep();
        ASSERT_EQ(counted, std::vector<bool>{false});
        EXPECT_EQ(module.QuietFrames(GS::Control), 0) << "a runner still runs";
        runner->isOut = true;
        if (c.reported) Match::ActState::OnBallReport(ObjectReportType::BallImpact);
        if (c.frameBetween) {
            engine::Engine::StepTicks(engine::Time::FixedStepTicks - engine::Time::fixedStepOwedTicks() - 1);
            ASSERT_EQ(counted.size(), 1u);
        }
        oneStep();
        ASSERT_EQ(counted.size(), 2u);
        EXPECT_TRUE(counted[1]);
        driver->afterStep = nullptr;
    }
}

}  // namespace
