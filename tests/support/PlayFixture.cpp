/*
 * Puts runners and fielder models into the simulated field and checks that a play has fully run
 * out. AddRunner builds an actor with a runner AI, GiveModel fits a fielder with a skeleton of
 * named bones, and ExpectPlayEnded is the final check behind PlayToEnd.
 */
#include "tests/support/PlayFixture.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EnumNames.h"
#include "tables/PlayerTypes.h"

Zelt::Mechanism::RunnerAI* PlayTest::AddRunner(P role, engine::Vector3 pos, float speed) {
    // The role's number doubles as the actor's id, so each role should be added once per play.
    const int id = static_cast<int>(role);
    engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
    Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
        false, id, go, role, false, PlayerPitcherHand::R_Over, nullptr, 0, id, 0);
    actor->actorAttrib.SetPositionStat(Zelt::Mechanism::ActorAttributeType::R_Default_Speed, speed);
    Zelt::Mechanism::Instance::SetupAI(actor);
    actor->model->SetPosition(pos, true);
    // The actor keeps ownership; the pointer is valid only as long as he is.
    return actor->aiRunner.get();
}

void PlayTest::ExpectPlayEnded() const {
    // The streamed front() is evaluated only when the check fails, so it never reads an empty
    // list.
    EXPECT_TRUE(Zelt::Mechanism::DInvokeManager::PendingKeys().empty())
        << Zelt::Mechanism::DInvokeManager::PendingKeys().front();
    for (int idx = 0; idx < 9; ++idx) {
        if (const Zelt::Mechanism::DPlayer* fielder = defence->GetDPlayer(idx)) {
            EXPECT_EQ(fielderacts::PendingActs(fielder), 0) << EnumToName(fielder->DefenseRole());
        }
    }
}

void PlayTest::GiveModel(Zelt::Mechanism::DPlayer* fielder) {
    Zelt::Mechanism::Actor* actor = fielder->GetActor();
    // Read before the body is replaced, so that he can be put back on the same spot afterwards.
    const engine::Vector3 at = fielder->GetFootStepPos();
    engine::GameObject* body = engine::GameObject::Create(std::string(EnumToName(actor->playerRole)));
    engine::Transform* root = engine::GameObject::Create("Root_Dummy", body->transform())->transform();
    for (const char* bone : {"Bip001 Pelvis", "R_Hand_throw", "L_Hand_catch", "L_Hand_throw", "R_Hand_catch"})
        engine::GameObject::Create(bone, root);
    // Passes the actor's own values back in, so that only the body changes.
    actor->SetPlayerDefault(body, actor->pitcherHand, actor->isHomeTeam, actor->isLeftHand,
                            actor->playerUniqueTID, actor->cardTID, actor->uniformTID);
    fielder->SetPosition_Force(at);
}
