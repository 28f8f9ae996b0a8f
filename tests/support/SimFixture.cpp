/*
 * Puts the layer names and the ball in place before the match singletons start.
 */
#include "tests/support/SimFixture.h"

#include "engine/GameObject.h"

void SimTest::SetUp() {
    WorldTest::SetUp();
    engine::LayerMask::Reload();
    engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    Zelt::Mechanism::Instance::Initialize(false);
}
