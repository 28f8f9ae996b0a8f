/*
 * Checks that a shader name gives the same object each time and different names different objects.
 */
#include <gtest/gtest.h>

#include "engine/Shader.h"

namespace {

TEST(ShaderTest, FindGivesOneObjectPerName) {
    auto lit = engine::Shader::Find("Game/Lit");
    EXPECT_EQ(lit->name(), "Game/Lit");
    EXPECT_EQ(engine::Shader::Find("Game/Lit"), lit);
    EXPECT_NE(engine::Shader::Find("Game/Unlit"), lit);
}

}  // namespace
