/*
 * Checks the rules that read the state of the batter and runners: how many there are of a kind,
 * whether they have finished, and the change from batter to runner. The tests place actors in
 * their roles, set runState, isOut and isScore by hand and then ask AIFunc, so no movement has to
 * be simulated. The last test sends an event through EVENT_MANAGER and watches a recording
 * graphic.
 */
#include "foundation/EnumNames.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorGraphic.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "tables/PlayerTypes.h"
#include "tests/support/SimFixture.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;

namespace {

class Rulebook : public SimTest {
  protected:
    // The id must differ between the runners of one test, because the same player in a new role
    // stays one actor.
    static RunnerAI* Runner(P role, runDirection state, int id) {
        Actor* actor = Instance::CreateActor(false, id, nullptr, role, false, PlayerPitcherHand::R_Over,
                                             nullptr, 0, 0, 0);
        Instance::SetupAI(actor);
        actor->aiRunner->runState = state;
        return actor->aiRunner.get();
    }
};

// The count called normal covers the three runner slots whatever their state, without the batter.
// Alive leaves out the scored and the out runner, which leaves the one at OnBase2B; with the
// batter it is 2. Running is 2 although just the batter is both moving and still in play, so a
// scored or out runner is counted there too. An unknown type gives 0.
TEST_F(Rulebook, RunnerCountsOverTheirSlots) {
    Runner(P::ePP_BATTER, runDirection::RunTo1B, 1);
    Runner(P::ePP_RUNNER_1B, runDirection::OnBase2B, 2)->isScore = false;
    Runner(P::ePP_RUNNER_2B, runDirection::RunToH, 3)->isScore = true;
    Runner(P::ePP_RUNNER_3B, runDirection::Return3B, 4)->isOut = true;
    struct Case {
        RunnerCountType type;
        int count;
    };
    for (const Case& c : {Case{RunnerCountType::normal, 3}, Case{RunnerCountType::alive, 1},
                          Case{RunnerCountType::alive_include_batter, 2}, Case{RunnerCountType::dead, 1},
                          Case{RunnerCountType::score, 1}, Case{RunnerCountType::running, 2},
                          Case{static_cast<RunnerCountType>(9), 0}})
        EXPECT_EQ(AIFunc::GetRunnerCount(c.type), c.count) << EnumToString(c.type);
}

TEST_F(Rulebook, TheRunnersAreDoneWhenNoOneStillRuns) {
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
    RunnerAI* runner = Runner(P::ePP_RUNNER_1B, runDirection::RunTo2B, 2);
    EXPECT_FALSE(AIFunc::IsRunnerTurnEnd());
    // A foul ends the running although the runner's state still says RunTo2B. The result has to be
    // set back to a ground ball before the next check, or the foul would hide what isOut does.
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::Foul);
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::GroundBall);
    runner->isOut = true;
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
    // Cleared again so that reaching the base is what ends the run this time.
    runner->isOut = false;
    runner->runState = runDirection::OnBase2B;
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
}

// Overrides with empty bodies leave the counter as the sole effect.
class RecordingGraphic : public ActorGraphic {
  public:
    void RepositionFootStep(bool) override {}
    void SwitchPartsRole(E_PLAYER_POSITION) override {}
    void SwitchBatter2RunnerParts() override { ++batterToRunner; }
    void ActiveCacherParts_Camera(bool) override {}
    int batterToRunner = 0;
};

TEST_F(Rulebook, TheBatterTurnsRunnerOnTheRunToFirstEvent) {
    // The actor gets a plain pointer to this local object, so the event has to be handled before
    // the test body ends.
    RecordingGraphic graphic;
    Runner(P::ePP_BATTER, runDirection::OnBatterBox, 1)->GetActor()->SetActorGraphic(&graphic);
    Instance::EVENT_MANAGER()->OnEvent_Offense(OFFENSE_EVENT_TYPE::ChangeBatter2Runner, -1);
    EXPECT_EQ(graphic.batterToRunner, 1);
}

}  // namespace
