/*
 * Checks which coordinator calls EventManager makes for each event code. Two recording subclasses
 * stand in for the defence and offence coordinators and append every call they override, with its
 * arguments, as text to one list that the fixture owns. The table tests send a code and a
 * parameter, then compare the list with the expected text. The last two tests read a flag on the
 * fielders instead, because that effect does not pass through a recorder.
 */
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Option.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"
#include "tables/PlayerTypes.h"
#include "tests/support/SimFixture.h"

using namespace Zelt::Mechanism;

namespace {

using Calls = std::vector<std::string>;

// None of the overrides calls its base, so an event has no effect on play through this coordinator
// and only the dispatch is seen. The text written here is what the tables compare with, so a
// change of wording has to be made in both places.
class RecordingDefense : public DefenseManager {
  public:
    explicit RecordingDefense(Calls& c) : calls(c) {}
    void SetupDefensePlayer() override { calls.push_back("SetupDefensePlayer"); }
    void Reset() override { calls.push_back("Reset"); }
    void SetFormationShift(int id, bool hr) override {
        // The suffix appears only when hr is set, so an expected "SetFormationShift 4" also checks
        // that hr was false.
        calls.push_back("SetFormationShift " + std::to_string(id) + (hr ? " hr" : ""));
    }
    void OnEnterThrowWait() override { calls.push_back("OnEnterThrowWait"); }
    void OnHold_Event() override { calls.push_back("OnHold_Event"); }
    void OnHold_Throw(MBaseType b) override { calls.push_back("OnHold_Throw " + EnumToString(b)); }
    void OnEnterThrowStart(engine::Vector3 p) override {
        // Only x is recorded, cut to a whole number, so 3.0 becomes "3" and the other two
        // components go unchecked.
        calls.push_back("OnEnterThrowStart " + std::to_string(static_cast<int>(p.x)));
    }
    void AttachBall(E_PLAYER_POSITION p, BallAttachType t) override {
        calls.push_back("AttachBall " + EnumToString(p) + " " + EnumToString(t));
    }
    void OnSteal() override { calls.push_back("OnSteal"); }
    void OnCatcherCatchSetup() override { calls.push_back("OnCatcherCatchSetup"); }
    void OnCatcherReturnBall(int p) override { calls.push_back("OnCatcherReturnBall " + std::to_string(p)); }
    void OnStrikeOut() override { calls.push_back("OnStrikeOut"); }
    void OnWildPitch() override { calls.push_back("OnWildPitch"); }
    void OnHit() override { calls.push_back("OnHit"); }
    void OnHitDefenseSetup() override { calls.push_back("OnHitDefenseSetup"); }
    void OnRewind(DEFENSE_REWIND_TIMING t) override { calls.push_back("OnRewind " + EnumToString(t)); }
    void OnRunnerRun(MBaseType b) override { calls.push_back("OnRunnerRun " + EnumToString(b)); }
    void OnRunnerArrive(MBaseType b) override { calls.push_back("OnRunnerArrive " + EnumToString(b)); }
    void OnHomeRun() override { calls.push_back("OnHomeRun"); }
    void OnBaseButton(MBaseType b) override { calls.push_back("OnBaseButton " + EnumToString(b)); }
    void DUpdate() override { calls.push_back("DUpdate"); }
    // Refers to the fixture's list, which the offence recorder shares, so calls to both
    // coordinators land in one sequence and their order can be compared.
    Calls& calls;
};

// Works as the defence recorder does. Flags are written out as words, so a row checks the value
// handed on as well as the call.
class RecordingOffense : public OffenseManager {
  public:
    explicit RecordingOffense(Calls& c) : calls(c) {}
    void Reset(bool t) override { calls.push_back(std::string("Reset ") + (t ? "true" : "false")); }
    void OUpdate() override { calls.push_back("OUpdate"); }
    void OnHitRunnerState(bool f) override {
        calls.push_back(std::string("OnHitRunnerState ") + (f ? "foul" : "fair"));
    }
    void OnBunt(bool b) override { calls.push_back(std::string("OnBunt ") + (b ? "true" : "false")); }
    void OnOut(RunnerAI* r) override { calls.push_back("OnOut " + EnumToString(Role(r))); }
    void OnSafe(RunnerAI* r) override { calls.push_back("OnSafe " + EnumToString(Role(r))); }
    void RunnerRecord() override { calls.push_back("RunnerRecord"); }
    void OnRewind() override { calls.push_back("OnRewind"); }
    void ClearRunner() override { calls.push_back("ClearRunner"); }
    // Names a runner by his actor's role. The pointer is used unchecked, so OnOut and OnSafe must
    // be given a real runner.
    static E_PLAYER_POSITION Role(RunnerAI* r) { return r->GetActor()->playerRole; }
    Calls& calls;
};

class EventDispatch : public SimTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, so that the recorders put in below are the coordinators
        // left in place when the test body starts.
        SimTest::SetUp();
        Instance::Inst.defenseManager = std::make_unique<RecordingDefense>(calls);
        Instance::Inst.offenseManager = std::make_unique<RecordingOffense>(calls);
        // The one actor every test here starts with. He is the runner that parameter 12 finds in
        // the OnBaseOut and OnBaseSafe rows.
        Actor* runner = Instance::CreateActor(false, 7, nullptr, E_PLAYER_POSITION::ePP_RUNNER_2B, false,
                                              PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
        Instance::SetupAI(runner);
    }
    EventManager& events() { return *Instance::EVENT_MANAGER(); }
    Calls calls;
};

// A param of -1 marks rows that do not depend on it, and an empty expected list means that the
// code reaches neither recorder.
struct DefenseCase {
    DEFENSE_EVENT_TYPE type;
    int param;
    Calls expected;
};

TEST_F(EventDispatch, EveryDefenceCodeReachesItsHandler) {
    // The SetFormation event carries no number of its own, so this 4 is what its row expects to
    // see passed on.
    Instance::INFO_CONTAINER()->SetFormationID(4);
    // PitcherThrowEnd attaches the ball to the catcher's glove only while the ball is still the
    // pitch, so its row needs this type.
    Instance::BALL_MANAGER()->SetBallType(BallType::PitchBall);
    // The first component comes back as the 3 in the OnEnterThrowStart row.
    events().SetEventParamterVector({3, 2, 0});
    using D = DEFENSE_EVENT_TYPE;
    // Some codes branch on the parameter. HoldBase always reports the hold, but throws only for a
    // base: 2 gives both calls and 0 gives the first alone. DefenseBase passes 5 on as Relay and
    // ignores 6. The last row is a value outside the enum, which must do nothing.
    const DefenseCase cases[] = {
        {D::None, -1, {}},
        {D::Setup, -1, {"SetupDefensePlayer"}},
        {D::Clear, -1, {}},
        {D::Reset, -1, {"Reset"}},
        {D::SetFormation, -1, {"SetFormationShift 4"}},
        {D::Catcher_Camera_Parts_Set, 1, {}},
        {D::PitcherThrowWait, -1, {"OnEnterThrowWait"}},
        {D::HoldBase, 2, {"OnHold_Event", "OnHold_Throw Base2"}},
        {D::HoldBase, 0, {"OnHold_Event"}},
        {D::Ready2Hit, -1, {"OnEnterThrowWait"}},
        {D::PitcherThrowMotionStart, -1, {"OnEnterThrowStart 3"}},
        {D::PitcherThrowBall, -1, {}},
        {D::PitcherHoldMotionStart, -1, {}},
        {D::PitcherThrowEnd, -1, {"AttachBall ePP_C Glove"}},
        {D::RunnerSteal, -1, {"OnSteal"}},
        {D::Pitching_Catcher_Catch_Ready, -1, {"OnCatcherCatchSetup"}},
        {D::Pitching_Catcher_Return, 3, {"OnCatcherReturnBall 3"}},
        {D::StrikeOut, -1, {"OnStrikeOut"}},
        {D::WildPitch, -1, {"OnWildPitch"}},
        {D::Hit, -1, {"OnHit"}},
        {D::Hit_Defense_Setup, -1, {"OnHitDefenseSetup"}},
        {D::HitRewind, -1, {"OnRewind Timing_Ball_Hit"}},
        {D::RunnerRun, 2, {"OnRunnerRun Base2"}},
        {D::RunnerArrive, 3, {"OnRunnerArrive Base3"}},
        {D::HomeRun, -1, {"OnHomeRun"}},
        {D::DefenseBase, 5, {"OnBaseButton Relay"}},
        {D::DefenseBase, 6, {}},
        {D::Update, -1, {"DUpdate"}},
        {static_cast<D>(99), -1, {}},
    };
    for (const DefenseCase& c : cases) {
        // Emptied for each row, so that a row is compared with its own calls only.
        calls.clear();
        events().OnEvent_Defense(c.type, c.param);
        // All rows share one test, so the message has to say which code and parameter failed.
        EXPECT_EQ(calls, c.expected) << EnumToString(c.type) << " " << c.param;
    }
}

TEST_F(EventDispatch, ThePitchEndLeavesABallThatIsNoLongerThePitch) {
    Instance::BALL_MANAGER()->SetBallType(BallType::HitBall);
    // The same event with a pitched ball attaches it to the catcher's glove. Once the ball has
    // been hit, the late end of the pitch must not pull it back.
    events().OnEvent_Defense(DEFENSE_EVENT_TYPE::PitcherThrowEnd, -1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatch, WithoutHitRewindTheSetupRewindsAtOnce) {
    // In the table, Hit_Defense_Setup gives only the set-up and the rewind comes with its own
    // event. With this flag the set-up event does both, and the rewind has to come second.
    Instance::OPTION()->AddFlag(Option::Flag::Disable_HitRewind, true);
    events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup, -1);
    EXPECT_EQ(calls, (Calls{"OnHitDefenseSetup", "OnRewind Timing_Ball_Hit"}));
}

// The offence counterpart of DefenseCase, with the same use of -1 and of an empty list.
struct OffenseCase {
    OFFENSE_EVENT_TYPE type;
    int param;
    Calls expected;
};

TEST_F(EventDispatch, EveryOffenceCodeReachesItsHandler) {
    // Makes the WildPitch and Hit rows read "foul", which shows that the flag comes from the
    // shared record and not from the event's parameter.
    Instance::INFO_CONTAINER()->SetFoul(true);
    using O = OFFENSE_EVENT_TYPE;
    // The codes routed to the runner rulebook reach neither coordinator.
    const OffenseCase cases[] = {
        {O::None, -1, {}},
        {O::Reset, 1, {"Reset true"}},
        {O::Reset, 0, {"Reset false"}},
        {O::EnterPitchAndSteal, -1, {}},
        {O::CalcRunnerLead, -1, {}},
        {O::PitcherThrowMotionStart, 1, {}},
        {O::EnterThrow, -1, {}},
        {O::Pitching_End, -1, {}},
        {O::RunnerWait, 12, {}},
        {O::BatterWait, -1, {}},
        {O::PressBunt, -1, {"OnBunt true"}},
        {O::ReleaseBunt, -1, {"OnBunt false"}},
        {O::BatterHitCancel, -1, {}},
        {O::WildPitch, -1, {"OnHitRunnerState foul"}},
        {O::BaseOnBalls, -1, {}},
        {O::HitByPitch, -1, {}},
        {O::ThrowEnd, -1, {}},
        {O::BatterHit, -1, {}},
        {O::Hit, -1, {"OnHitRunnerState foul", "RunnerRecord"}},
        {O::HitRewind, -1, {"OnRewind"}},
        {O::ChangeBatter2Runner, -1, {}},
        {O::OnBaseOut, 12, {"OnOut ePP_RUNNER_2B"}},
        {O::OnBaseOut, 11, {}},
        {O::OnBaseSafe, 12, {"OnSafe ePP_RUNNER_2B"}},
        {O::HomeRun, -1, {}},
        {O::GroundDouble, -1, {}},
        {O::Update, -1, {"OUpdate"}},
        {O::ClearRunner, -1, {"ClearRunner"}},
        {O::TurnEnd, -1, {}},
        {O::ChangeInning, -1, {}},
        {O::StrikeOut, -1, {}},
        {static_cast<O>(40), -1, {}},
    };
    for (const OffenseCase& c : cases) {
        calls.clear();
        events().OnEvent_Offense(c.type, c.param);
        EXPECT_EQ(calls, c.expected) << EnumToString(c.type) << " " << c.param;
    }
}

TEST_F(EventDispatch, WithoutCoordinatorsEveryEventIsANoOp) {
    // The recorders are destroyed here, so the list stays empty by itself. What counts is that the
    // loops below, over codes 0 to 25 and 0 to 28, run through with no coordinator to call.
    Instance::Inst.defenseManager.reset();
    Instance::Inst.offenseManager.reset();
    for (int code = 0; code <= 25; ++code) events().OnEvent_Defense(static_cast<DEFENSE_EVENT_TYPE>(code), 1);
    for (int code = 0; code <= 28; ++code)
        events().OnEvent_Offense(static_cast<OFFENSE_EVENT_TYPE>(code), 11);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatch, TheAttachRequestsMeanTheCurrentHolder) {
    events().OnAttachBall2Hand();
    events().OnAttachBall2Glove();
    // The event manager does not work out who holds the ball. It passes ePP_NONE and leaves that
    // to the coordinator.
    EXPECT_EQ(calls, (Calls{"AttachBall ePP_NONE Hand", "AttachBall ePP_NONE Glove"}));
}

// The reset takes each fielding role's actor as GetActor finds it: a second fielder holding a role
// already taken and one moved off the field keep what they had.
TEST_F(EventDispatch, TheResetReachesTheFirstFielderOfEachRole) {
    using P = E_PLAYER_POSITION;
    auto fielder = [](int id, P role) {
        Actor* actor = Instance::CreateActor(true, id, engine::GameObject::Create("Fielder"), role, false,
                                             PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
        Instance::SetupAI(actor);
        // The flag is raised on every fielder, so one the reset reached can be told by its having
        // dropped to false.
        actor->dPlayer->MoundCheckException = true;
        return actor;
    };
    Actor* catcher = fielder(2, P::ePP_C);
    Actor* second = fielder(3, P::ePP_1B);
    Actor* off = fielder(4, P::ePP_2B);
    Actor* left = fielder(7, P::ePP_LF);
    // Now two actors hold the catcher's role, and a lookup by role finds the one created first.
    second->SetPlayerPosition(P::ePP_C);
    // He leaves the fielding roles altogether, so a walk over those roles does not meet him.
    off->SetPlayerPosition(P::ePP_BATTER);
    events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Reset, -1);
    EXPECT_EQ(Instance::GetActor(P::ePP_C), catcher);
    // The recorder's Reset only writes its name down, so the flag was cleared by the event
    // manager's own handling.
    EXPECT_FALSE(catcher->dPlayer->MoundCheckException);
    EXPECT_FALSE(left->dPlayer->MoundCheckException);
    EXPECT_TRUE(second->dPlayer->MoundCheckException);
    EXPECT_TRUE(off->dPlayer->MoundCheckException);
}

TEST_F(EventDispatch, ThePitcherSituationSuspendsHisMoundCheck) {
    Actor* pitcher = Instance::CreateActor(true, 1, nullptr, E_PLAYER_POSITION::ePP_P, false,
                                           PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
    Instance::SetupAI(pitcher);
    events().OnSituation_Defense(E_PLAYER_POSITION::ePP_P, 1, 2, false);
    // The flag sits on the actor's dPlayer, so the result is read there and not from the list of
    // calls.
    EXPECT_TRUE(pitcher->dPlayer->MoundCheckException);
}

}  // namespace
