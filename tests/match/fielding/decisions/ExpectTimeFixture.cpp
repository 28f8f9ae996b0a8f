/*
 * Builds the world that the timing tests run in: a ball, nine fielders with equal arms and legs,
 * the base owners, and runners added on request. SetUp has to run before a fielder or runner is
 * asked for, since it creates the game instance and the defence behind them.
 */
#include "tests/match/fielding/decisions/ExpectTimeFixture.h"

#include "engine/GameObject.h"
#include "tests/support/Fielders.h"
#include "tests/support/RunnerActor.h"

namespace expecttest {

void ExpectTimeTest::SetUp() {
    WorldTest::SetUp();
    engine::LayerMask::Reload();
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    // The old value is read before it is overwritten, because the table is shared and TearDown
    // puts the value back.
    savedDecrease = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
    SetDecrease(6);
    Instance::Initialize(false);
    testsupport::CreateFielders();
    defence = Instance::DEFENSE_MANAGER();
    defence->SetupDefensePlayer();
    for (int role = 1; role <= 9; ++role) {
        DPlayer* fielder = Fielder(static_cast<P>(role));
        // Roles count from 1 and the array from 0, hence the shift by one.
        Place(fielder, kAlignment[role - 1]);
        fielder->Base_Throw_Speed = 34;
        fielder->Throw_Speed_Deviation = 0;
        fielder->Throw_Front_Speed_Rate = fielder->Throw_Back_Speed_Rate = 100;
        fielder->Throw_ForeHand_Speed_Rate = fielder->Throw_BackHand_Speed_Rate = 100;
        fielder->Safe_Zone_Start_Speed = 3;
        fielder->Safe_Zone_Speed = 7;
        fielder->Full_Speed_Reach_Dist = 10;
    }
    Own(B::Base1, P::ePP_1B);
    Own(B::Base2, P::ePP_2B);
    Own(B::Base3, P::ePP_3B);
    Own(B::BaseH, P::ePP_C);
    Own(B::Relay, P::ePP_P);
}

RunnerAI* ExpectTimeTest::Runner(P role, Vector3 pos, float speed, B target, bool forced) {
    Actor* actor = testsupport::CreateRunnerActor(role, speed);
    actor->actorAttrib.SetPositionStat(ActorAttributeType::R_AddRun_Normal, 0);
    Instance::SetupAI(actor);
    RunnerAI* runner = actor->aiRunner.get();
    runner->model()->SetPosition(pos, true);
    runner->SetForce(forced);
    runner->targetBase = target;
    runner->isBaseReach = false;
    OffenseManager& offence = *Instance::OFFENSE_MANAGER();
    if (role == P::ePP_BATTER) {
        runner->SetRunDirection(runDirection::RunTo1B);
    } else if (target == B::BaseH) {
        runner->SetRunDirection(runDirection::RunToH);
    } else {
        // The array is indexed by the base the runner heads for, not the one he left.
        offence.aheadBaseRunner[static_cast<int>(target)] = role;
    }
    return runner;
}

}  // namespace expecttest
