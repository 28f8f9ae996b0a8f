/*
 * Checks that the log tool exists once, either as a child of a given parent or as a root of its
 * own, and that it lives on across scene loads.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "foundation/DevLogManager.h"
#include "tests/support/World.h"

namespace {

class DevLogManagerTest : public testsupport::WorldTest {};

TEST_F(DevLogManagerTest, OneToolIsMadeUnderItsParent) {
    engine::GameObject* parent = engine::GameObject::Create("[App]");
    // The tool is a child, so it survives the load below through its parent being kept.
    engine::GameObject::DontDestroyOnLoad(parent);
    DevLogManager::Active(parent);
    DevLogManager* tool = DevLogManager::logTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->gameObject()->name(), "[DevLogTool]");
    EXPECT_EQ(tool->transform()->parent(), parent->transform());
    DevLogManager::Active(nullptr);  // one exists already
    // The second request must neither make another tool nor move this one to the root.
    EXPECT_EQ(DevLogManager::logTool(), tool);
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_EQ(DevLogManager::logTool(), tool);
}

TEST_F(DevLogManagerTest, WithoutAParentTheToolIsARootKeptAcrossLoads) {
    DevLogManager::Active(nullptr);
    DevLogManager* tool = DevLogManager::logTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->transform()->parent(), nullptr);
    EXPECT_TRUE(tool->gameObject()->keptAcrossLoads());
    engine::GameObject::Destroy(tool->gameObject());
    Frames(1);
    // The accessor gives null once the tool is destroyed, not the old pointer.
    EXPECT_EQ(DevLogManager::logTool(), nullptr);
}

}  // namespace
