/*
 * Builds the field that the formation tests start from. Callbacks go to the test object itself,
 * the defence is put under AI control in stadium 1, and nine rigged fielders are created with
 * identical speeds. The defence's own set-up runs last, when all nine exist with their AI and
 * their speeds.
 */
#include "tests/match/fielding/decisions/FormationFixture.h"

#include <string>

#include "engine/GameObject.h"
#include "match/situation/MControlType.h"
#include "tables/PlayerTypes.h"

namespace formationtest {

void FormationTest::SetUp() {
    ShippedField::SetUp();
    Instance::CALLBACK_MANAGER()->SetSender(this);
    Info().SetDefenseControlType(MControlType::AI);
    Info().SetStadiumTID(1);
    for (int role = 1; role <= 9; ++role) {
        Actor* actor = Instance::CreateActor(true, role, Rig(role), static_cast<P>(role), false,
                                             PlayerPitcherHand::R_Over, nullptr, 0, role, role);
        Instance::SetupAI(actor);
        // Fielders are looked up from zero while roles count from one, so role 1 is entry 0 and
        // role 9 is entry 8.
        DPlayer* fielder = Instance::GetDPlayer(role - 1);
        // A good fielder: a quick first step and 7 m/s at his safe pace.
        fielder->Safe_Zone_Start_Speed = 3;
        fielder->Safe_Zone_Speed = 7;
        fielder->Tough_Zone_Start_Speed = 3.5f;
        fielder->Tough_Zone_Speed = 8;
        fielder->Dynamic_Zone_Start_Speed = 4;
        fielder->Dynamic_Zone_Speed = 8.5f;
        fielder->Full_Speed_Reach_Dist = 10;
    }
    defence = Instance::DEFENSE_MANAGER();
    defence->SetupDefensePlayer();
}

engine::GameObject* FormationTest::Rig(int role) {
    engine::GameObject* root = engine::GameObject::Create("Fielder" + std::to_string(role));
    engine::GameObject* dummy = engine::GameObject::Create("Root_Dummy", root->transform());
    engine::GameObject::Create("Bip001 Pelvis", dummy->transform());
    return root;
}

}  // namespace formationtest
