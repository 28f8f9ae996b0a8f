/*
 * Builds a match world on the shipped content for each test and steps it together with the
 * defence. SetUp goes from the world to the tables, the field, the ball and then the match
 * singletons; TearDown takes the singletons and tables down before the world.
 */
#include "tests/support/ShippedField.h"

#include "BuildPaths.h"
#include "app/AppTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/sim/core/Instance.h"

namespace testsupport {

void ShippedField::SetUp() {
    BallWorld::SetUp();
    engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
    AssetLoader::UnLoadResc();
    AppTables::Initialize();
    Ground();
    WallAt(100, 4);
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    Zelt::Mechanism::Instance::Initialize(false);
}

void ShippedField::TearDown() {
    Zelt::Mechanism::Instance::Destroy();
    AppTables::Destroy();
    AssetLoader::UnLoadResc();
    BallWorld::TearDown();
}

void ShippedField::Play(float seconds) {
    Zelt::Mechanism::DefenseManager* defence = Zelt::Mechanism::Instance::DEFENSE_MANAGER();
    defence->SetPlay(true);
    // Adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, not 19.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) {
        engine::Engine::Step(1.0 / 60.0);
        defence->DUpdate();
    }
}

}  // namespace testsupport
