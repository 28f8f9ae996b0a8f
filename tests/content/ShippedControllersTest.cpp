#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/animation/AnimatorControllerCheck.h"

namespace {

// Every controller the game ships names only declared parameters and existing states and clips,
// and only registered behaviour types.
TEST(ShippedControllers, EveryControllerPassesTheCheck) {
    engine::Engine::Reset();
    for (const std::string& name :
         engine::AnimatorControllerCheck::FindControllers(engine::Resources::contentRoot().string())) {
        std::vector<std::string> problems = engine::AnimatorControllerCheck::Check(name);
        EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
    }
}

}  // namespace
