/*
 * Places fielders with identical hand-set speeds on the shipped field, sets up the defence and
 * creates the ball that tests launch.
 */
#include "tests/support/CatchDecisionFixture.h"

#include "tests/support/Fielders.h"

void CatchDecisionTest::SetUp() {
    ShippedField::SetUp();
    testsupport::CreateFielders([](Zelt::Mechanism::DPlayer& fielder, int role) {
        // Roles count from 1 and the alignment from 0, so role 1 takes entry 0.
        fielder.SetPosition_Force(testsupport::kFielderAlignment[role - 1]);
        // Speeds of a good fielder: a quick first step and 7 to 8.5 m/s flat out.
        fielder.Safe_Zone_Start_Speed = 3;
        fielder.Safe_Zone_Speed = 7;
        fielder.Tough_Zone_Start_Speed = 3.5f;
        fielder.Tough_Zone_Speed = 8;
        fielder.Dynamic_Zone_Start_Speed = 4;
        fielder.Dynamic_Zone_Speed = 8.5f;
        fielder.Full_Speed_Reach_Dist = 10;
        fielder.Tough_Zone_Chance = fielder.Dynamic_Zone_Chance = fielder.Linedrive_Chance = 1;
    });
    defence = Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    defence->SetupDefensePlayer();
    ball = Ball();
}
