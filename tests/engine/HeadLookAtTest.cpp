/*
 * Checks that a HeadLookAt starts with weight 0, keeps its target and can be disabled.
 */
#include "engine/GameObject.h"
#include "engine/HeadLookAt.h"
#include "tests/support/World.h"

namespace {

using HeadLookAtTest = testsupport::WorldTest;

TEST_F(HeadLookAtTest, KeepsTargetAndClampedWeight) {
    engine::GameObject* go = engine::GameObject::Create("head");
    auto* look = go->AddComponent<engine::HeadLookAt>();
    EXPECT_FLOAT_EQ(look->weight(), 0.0f);
    // Weights are held within 0 to 1: 1.5 is stored as 1 and -1 as 0.
    look->SetWeight(1.5f);
    EXPECT_FLOAT_EQ(look->weight(), 1.0f);
    look->SetWeight(-1.0f);
    EXPECT_FLOAT_EQ(look->weight(), 0.0f);
    look->SetTarget({1, 2, 3});
    EXPECT_EQ(look->target(), engine::Vector3(1, 2, 3));
    look->SetEnabled(false);
    EXPECT_FALSE(look->enabled());
}

}  // namespace
