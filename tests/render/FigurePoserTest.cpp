#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FigurePoser.h"

namespace {

using engine::render::FigurePoser;

// A key out of order or without its rotation is left out and told; the good ones stand.
TEST(FigurePoserTest, MalformedKeysAreToldAndLeftOut) {
    std::vector<std::string> problems;
    const FigurePoser::Library library =
        FigurePoser::Parse(R"({"nodes": ["Figure/R_Arm"], "clips": {"throw": {
        "Figure/R_Arm": [{"at": 0, "rotation": [0, 0, 0, 1], "position": [0, 0, 0]},
                         {"at": 1, "rotation": [0, 0, 0, 1], "position": [0, 1, 0]},
                         {"at": 0.5, "rotation": [0, 0, 0, 1], "position": [0, 0, 0]},
                         {"at": 1.5, "rotation": [0, 0, 0, 1], "position": [0, 0, 0]},
                         {"at": 0.7, "position": [0, 0, 0]}]}}})",
                           problems);
    EXPECT_EQ(problems.size(), 3u);
    ASSERT_EQ(library.nodes, std::vector<std::string>{"Figure/R_Arm"});
    ASSERT_EQ(library.clips.at("throw").at("Figure/R_Arm").size(), 2u);
    EXPECT_TRUE(FigurePoser::Parse("[1]", problems).clips.empty());
    EXPECT_EQ(problems.size(), 4u);
}

// Between two keys a piece lies between their places and turns between their turns; past the
// ends it holds the end's.
TEST(FigurePoserTest, SamplingBlendsTheKeysAroundTheFraction) {
    const float s = 0.70710678f;
    const std::vector<FigurePoser::Key> keys{{0.2f, {0, 0, 0, 1}, {0, 0, 0}},
                                             {0.6f, {s, 0, 0, s}, {0, 2, 0}}};
    struct Case {
        float at, y, turnDegrees;
    };
    for (const Case c : {Case{0.0f, 0, 0}, Case{0.4f, 1, 45}, Case{0.6f, 2, 90}, Case{1.0f, 2, 90}}) {
        const FigurePoser::Key k = FigurePoser::Sample(keys, c.at);
        EXPECT_NEAR(k.position.y, c.y, 1e-4f) << c.at;
        EXPECT_NEAR(engine::Quaternion::Angle(keys[0].rotation, k.rotation), c.turnDegrees, 0.1f) << c.at;
    }
}

}  // namespace
