#pragma once
#include <string>

#include "match/fielding/coordinator/DInvokeManager.h"
#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "tests/match/fielding/fielders/CatchDecisionFixture.h"

// The catch field with the shipped tables and the nine fielders, plus runners placed by hand and
// the defence deciding for itself.
class PlayTest : public CatchDecisionTest {
  protected:
    using P = E_PLAYER_POSITION;

    void SetUp() override {
        CatchDecisionTest::SetUp();
        Info().SetDefenseControlType(Zelt::Mechanism::MControlType::AI);
        Zelt::Mechanism::DInvokeManager::Reset();
    }
    static Zelt::Mechanism::InfoContainer& Info() { return *Zelt::Mechanism::Instance::INFO_CONTAINER(); }
    static Zelt::Mechanism::OffenseManager& Offense() {
        return *Zelt::Mechanism::Instance::OFFENSE_MANAGER();
    }

    // A runner of that role standing at pos, running at speed (m/s).
    Zelt::Mechanism::RunnerAI* AddRunner(P role, engine::Vector3 pos, float speed = 8) {
        const int id = static_cast<int>(role);
        engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            false, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
        actor->actorAttrib.SetPositionStat(Zelt::Mechanism::ActorAttributeType::R_Default_Speed, speed);
        Zelt::Mechanism::Instance::SetupAI(actor);
        actor->model->SetPosition(pos, true);
        return actor->aiRunner.get();
    }
    // The runner is off his base and heads for that one.
    static void HeadFor(Zelt::Mechanism::RunnerAI* runner, Zelt::Mechanism::MBaseType base,
                        Zelt::Mechanism::runDirection state) {
        runner->SetBaseReach(false);
        runner->SetRunDirection(state);
        runner->SetTargetBase(base, true);
        Offense().SetAheadBaseRunner(runner->playerRole(), base, false, true);
    }
};
