#include "tests/support/CatchDecisionFixture.h"

#include "engine/GameObject.h"

void CatchDecisionTest::SetUp() {
    BallWorld::SetUp();
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    AppTables::Initialize();
    Ground();
    WallAt(100, 4);
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    Zelt::Mechanism::Instance::Initialize(false);
    using P = E_PLAYER_POSITION;
    static constexpr std::array<engine::Vector3, 9> kAlignment = {{{0, 0, 18.4f},
                                                                   {0, 0, -1},
                                                                   {17, 0, 26},
                                                                   {9, 0, 38},
                                                                   {-17, 0, 26},
                                                                   {-10, 0, 37},
                                                                   {-30, 0, 76},
                                                                   {0, 0, 90},
                                                                   {30, 0, 76}}};
    for (int role = 1; role <= 9; ++role) {
        auto* actor =
            Zelt::Mechanism::Instance::CreateActor(true, role, nullptr, static_cast<P>(role), false,
                                                   PlayerPitcherHand::R_Over, nullptr, 0, role, role);
        Zelt::Mechanism::Instance::SetupAI(actor);
        Zelt::Mechanism::DPlayer* fielder = Zelt::Mechanism::Instance::GetDPlayer(role - 1);
        fielder->SetPosition_Force(kAlignment[role - 1]);
        // Speeds of a good fielder: a quick first step and 7 to 8.5 m/s flat out.
        fielder->Safe_Zone_Start_Speed = 3;
        fielder->Safe_Zone_Speed = 7;
        fielder->Tough_Zone_Start_Speed = 3.5f;
        fielder->Tough_Zone_Speed = 8;
        fielder->Dynamic_Zone_Start_Speed = 4;
        fielder->Dynamic_Zone_Speed = 8.5f;
        fielder->Full_Speed_Reach_Dist = 10;
        fielder->Tough_Zone_Chance = fielder->Dynamic_Zone_Chance = fielder->Linedrive_Chance = 1;
    }
    defence = Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    defence->SetupDefensePlayer();
    ball = Ball();
}
