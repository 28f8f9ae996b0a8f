/*
 * Builds the simulation the offence tests run in. SetUp saves the shared tables, puts in known
 * constants and then creates the simulation with the fixture itself as its callback receiver; Add
 * puts runners into it one at a time.
 */
#include "tests/match/sim/offence/OffenceFixture.h"

#include <string>

#include "engine/GameObject.h"
#include "foundation/EnumName.h"
#include "match/situation/MControlType.h"
#include "tables/PlayerTypes.h"

namespace offencetest {

void OffenceTest::SetUp() {
    WorldTest::SetUp();
    engine::LayerMask::Reload();
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    savedMotion = RunnerMotionConstTBL::Inst().data;
    SetMotion(RunnerMotionConstType::defaultBazierSectionCount, 10);
    SetMotion(RunnerMotionConstType::time_turn, 0.35f);
    savedRunner = DefaultRunnerConstTBL::Inst().lstData;
    // Every constant becomes 0 before the few that matter are set, so no test depends on the
    // values of the loaded table. TearDown puts the saved list back.
    DefaultRunnerConstTBL::Inst().lstData.assign(static_cast<std::size_t>(DefaultRunnerConstType::total),
                                                 0.0f);
    SetRunner(DefaultRunnerConstType::BaseAdvCheckTime, 1.2f);
    SetRunner(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall, 9);
    SetRunner(DefaultRunnerConstType::ReturnInputLength, 1);
    SetRunner(DefaultRunnerConstType::Advance_Input_Length, 26);
    Instance::Initialize(false);
    Instance::CALLBACK_MANAGER()->SetAction(this);
    Instance::CALLBACK_MANAGER()->SetSender(this);
    Info().SetOffenseControlType(MControlType::Player);
}

RunnerAI* OffenceTest::Add(P role, float speed) {
    const int id = static_cast<int>(role);
    engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
    Actor* actor =
        Instance::CreateActor(false, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
    // The speed is written before SetupAI, so it is in place when the runner's AI is set up.
    actor->actorAttrib.SetPositionStat(ActorAttributeType::R_Default_Speed, speed);
    Instance::SetupAI(actor);
    // The actor keeps ownership; the pointer is valid only while the simulation lives, which
    // TearDown ends.
    return actor->aiRunner.get();
}

}  // namespace offencetest
