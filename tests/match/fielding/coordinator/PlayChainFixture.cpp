/*
 * Builds the world for a whole-play test: content and tables load first, then the ball and the
 * match singletons, then nine fielders and the batter. Runners other than the batter are added
 * later by each test.
 */
#include "tests/match/fielding/coordinator/PlayChainFixture.h"

#include <string>

#include "BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "foundation/EnumName.h"
#include "match/situation/MControlType.h"

namespace playchain {

void PlayChainTest::SetUp() {
    WorldTest::SetUp();
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    engine::Template::ClearCache();
    CharacterComponentTypes::Register();
    AppTables::Initialize();
    engine::LayerMask::Reload();
    StadiumCollision::Load();
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    Instance::Initialize(false);
    // The fixture is both listener and judge: reports arriving here drive its out and safe calls
    // and fill the lists that tests compare.
    Instance::CALLBACK_MANAGER()->SetAction(this);
    Instance::CALLBACK_MANAGER()->SetSender(this);
    Info().SetStadiumTID(1);
    Info().SetDefenseControlType(MControlType::AI);
    Info().SetOffenseControlType(MControlType::AI);
    // AddFielder reads withControllers here, so changing the flag after SetUp has no effect on
    // these nine.
    for (int role = 1; role <= 9; ++role) AddFielder(static_cast<P>(role));
    Events().OnEvent_Defense(DEFENSE_EVENT_TYPE::Setup, -1);
    // Kept because a fly catch report puts this runner out directly, without a lookup by base.
    batter = AddRunner(P::ePP_BATTER);
}

engine::GameObject* PlayChainTest::Body(P role) {
    engine::GameObject* go = engine::Template::Instantiate("Player/Model/Body/Body_normal");
    go->SetName(std::string(EnumToName(role)));
    return go;
}

}  // namespace playchain
