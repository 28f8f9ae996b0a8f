/*
 * Builds small collision scenes for ball-path tests. SetUp installs layer names and path
 * constants, the placing helpers add tagged surfaces, and Ball creates a ball whose reports
 * collect in the fixture.
 */
#include "tests/support/BallWorld.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"

void BallWorld::SetUp() {
    WorldTest::SetUp();
    engine::Resources::AddText(engine::LayerMask::kAssetName,
                               "0 Default\n10 Floor\n12 InvCollision\n13 VisCollision\n16 Floor_Mound\n");
    // Reload comes after AddText so that it picks up these names.
    engine::LayerMask::Reload();
    SetConstants({});
}

engine::GameObject* BallWorld::Surface(const char* name, int layer, MeshAttribute attribute) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->AddComponent<Attribute>()->m_MeshAttrib = attribute;
    return object;
}

void BallWorld::Ground() {
    Surface("Ground", 10, MeshAttribute::NN_Normal)
        ->AddComponent<engine::PlaneCollider>()
        ->SetSize({1000, 1000});
}

engine::GameObject* BallWorld::WallAt(float z, float height, MeshAttribute attribute, int layer) {
    engine::GameObject* wall = Surface("Wall", layer, attribute);
    // The box is centred on its position: for z 100 and height 4 the centre is (0, 2, 100.25), so
    // the wall stands on y 0 with its near face at exactly 100.
    wall->transform()->SetPosition({0, height * 0.5f, z + 0.25f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({200, height, 0.5f});
    return wall;
}

void BallWorld::CheckerAt(float z, float bottom) {
    engine::GameObject* checker = Surface("Checker", 12, MeshAttribute::HR_HomerunChecker);
    // With bottom 4 the centre is 32 and the height 56, spanning 4 to 60.
    checker->transform()->SetPosition({0, (bottom + 60.0f) * 0.5f, z});
    checker->AddComponent<engine::BoxCollider>()->SetSize({200, 60.0f - bottom, 0.1f});
}

BallPhysics* BallWorld::Ball() {
    engine::GameObject* object = engine::GameObject::Create("Ball");
    BallPhysics* ball = object->AddComponent<BallPhysics>();
    ball->SetReportFunction([this](ObjectReportType type) { reports.push_back(type); });
    return ball;
}
