/*
 * Feeds small text tables through in-memory resources and checks how the ball tables load them and
 * what the slice calculations make of the values. Tests register text with AddText, call
 * Initialize on a table reached through Inst(), then compare stored values and captured log lines.
 * The slice arithmetic test skips the loader and writes its constants straight into the table with
 * AddData. As each table is one shared instance, values outlive a test unless it overwrites or
 * destroys them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/SliceBattedBallTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

class BallTables : public TableFixture {};

TEST_F(BallTables, PathConstantsTakeOneValuePerLineAndIgnoreTheRest) {
    // Nine lines for seven constants: the seventh, 6, is the last one kept, and the trailing 7 and
    // 8 must load without an error.
    engine::Resources::AddText("TBL/Machanism/BallPhysicsConstants",
                               "0.995\n0.3\n0.8\n1\n1.1\n1.2\n6\n7\n8\n");
    engine::LogCapture log;
    ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[TBL]"));
    EXPECT_EQ(BallPhysicsConstantsTBL::Inst().ToString(), "BallPhysicsConstants (7)");
    EXPECT_FLOAT_EQ(BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 6.0f);
    // Max is the count, not a constant, so asking for it gives 0 and logs the failed lookup.
    EXPECT_EQ(BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::Max), 0.0f);
    EXPECT_TRUE(log.Contains("[TBL] BallPhysicsConstants (7) : type(Max) find failed!"));
}

// A bounce that gains speed never comes to rest; a short file leaves members at the last load's
// values. Either fails the load, naming the file, row and column.
TEST_F(BallTables, PathConstantsOutOfRangeOrMissingFailTheLoad) {
    // Rows in the messages count from 1 and columns from 0, so the second line of the text is row
    // 2 column 0. The 1e20 case sits in the row limited to 0 to 1, yet must be reported as beyond
    // any quantity.
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"0.995\n1e20\n0.8\n1\n1.1\n1.2\n6\n", "BallPhysicsConstants row 2 column 0: 1e+20 is beyond"},
        {"0.995\n0.3\n1e38\n1\n1.1\n1.2\n6\n", "row 3 column 0: 1e+38 is beyond any quantity"},
        {"0.995\n10\n0.8\n1\n1.1\n1.2\n6\n", "row 2 column 0: 10 is outside 0 to 1"},
        {"0.995\n0.3\n0.8\n", "3 values where 7 are needed"},
        {"", "0 values where 7 are needed"},
    };
    for (const Case& c : cases) {
        engine::Resources::AddText("TBL/Machanism/BallPhysicsConstants", c.text);
        AssetLoader::UnLoadResc();
        // Created inside the loop so that a message from one case cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        EXPECT_FALSE(BallPhysicsConstantsTBL::Inst().Initialize()) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << c.text;
    }
}

TEST_F(BallTables, SliceConstantsComeFromTheFirstLine) {
    std::string row;
    // Writes 0 to 28, one value more than the 28 slots, so each column holds its own index. The
    // last value is refused with a single log line, while the load still succeeds.
    for (int i = 0; i < 29; ++i) row += (i ? "," : "") + std::to_string(i);
    engine::Resources::AddText("TBL/Machanism/SliceBattedBall", row + "\n99,99\n");
    engine::LogCapture log;
    ASSERT_TRUE(SliceBattedBallTBL::Inst().Initialize());
    EXPECT_EQ(log.Count("[TBL] SliceBattedBallTBL(28) : data("), 1);
    EXPECT_TRUE(log.Contains("add failed!"));
    EXPECT_EQ(SliceBattedBallTBL::GetData(SliceBattedBallData::BATTING_ANGLE_POINT3_RATIO), 27.0f);
}

TEST_F(BallTables, SliceEdges) {
    const float values[28] = {10,  45,  20,   -10, 0.6f, 0.9f, 0.3f, -40,  0,   40,  1,    0.2f, 0.8f, 450,
                              330, 150, 0.7f, 1,   0.5f, 260,  150,  0.2f, 360, 260, 0.4f, 460,  360,  0.6f};
    // Every slot is set here, so the results below do not depend on what an earlier load left in
    // the shared table.
    for (int i = 0; i < 28; ++i) SliceBattedBallTBL::Inst().AddData(i, values[i]);
    // At the base elevation the lower band gives the base ratio; base speed and heading too.
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceValue(20, 0, 330, false), 10 * 0.9f * 1 * 0.2f);
    // Fully pulled by a right-handed batter (negative heading), and the same for a left-hander mirrored.
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceValue(20, -40, 330, false), 10 * 0.9f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceValue(20, 40, 330, true), 10 * 0.9f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceValue(20, 40, 330, false), 10 * 0.9f * 0.8f);
    // 100 lies under the lowest speed, 150, and gives zero. 300 lies between 260 and 360 and takes
    // 0.4 unblended. 410 is halfway from 360 to 460, and 0.5 is halfway from 0.4 to 0.6.
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceTimeRate(100), 0.0f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceTimeRate(300), 0.4f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceTimeRate(410), 0.5f);
    // With all limits equal, every band has zero width. A division by that width could give NaN,
    // which equals nothing, so the exact comparison with 0 would fail.
    for (int i = 0; i < 28; ++i) SliceBattedBallTBL::Inst().AddData(i, 0.0f);
    EXPECT_EQ(BallPhysicsUtil::CalculateHitBallSliceValue(20, 10, 330, false), 0.0f);
}

// One pitch path in the file's layout: the SPMax points, then the SPMin points shifted by 0.1 in x.
std::string PathRecord(int tid, const char* name, const std::vector<engine::Vector3>& points) {
    // The count is written once and covers both point sets: kPath gives 3 header lines, 18
    // coordinates and 5 closing values, 26 lines in all.
    std::string text = fmt::format("{0}\n{1}\n{2}\n", tid, name, points.size());
    for (float shift : {0.0f, 0.1f})
        for (engine::Vector3 p : points) text += fmt::format("{0}\n{1}\n{2}\n", p.x + shift, p.y, p.z);
    return text + "0.8\n0.7\n130\n150\n1.1\n";
}

// Three points is the shortest path the loader accepts.
const std::vector<engine::Vector3> kPath{{0, 1.5f, 0}, {0, 1.2f, 9}, {0, 0.8f, 18}};

TEST_F(BallTables, PitchPathsReadOneValuePerLine) {
    // The second header number is the record count. Path 102 announces one point but its third
    // coordinate is x, so reading fails there, after 101 has been stored.
    engine::Resources::AddText("TBL/Machanism/BallData_zero",
                               "7\n2\n" + PathRecord(101, "Fast", kPath) + "102\nSlow\n1\n0\n1\nx\n");
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(BallDataTBL::Inst().Initialize());
    EXPECT_EQ(BallDataTBL::Inst().ToString(), "BallDataTBL(1)");
    EXPECT_TRUE(log.Contains("\"x\" is not a number"));
    const BallData* fast = BallDataTBL::GetBallData(101);
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->dataName, "Fast");
    EXPECT_EQ(fast->SPMin[0], (engine::Vector3{0.1f, 1.5f, 0}));
    EXPECT_EQ(fast->SPMax[2], (engine::Vector3{0, 0.8f, 18}));
    // 0.75 is the midpoint of 0.8 and 0.7, the first two closing values of the record.
    EXPECT_FLOAT_EQ(fast->GetZeroPosTime(0.5f), 0.75f);
    EXPECT_EQ(BallDataTBL::GetBallData(102), nullptr);
    EXPECT_TRUE(log.Contains("[TBL] BallDataTBL(1) : BallData(102) is not exists!"));
    BallDataTBL::Inst().Destroy();
    EXPECT_EQ(BallDataTBL::TryGetData(101), nullptr);
}

TEST_F(BallTables, PathsTooShortOrWithARepeatedPointAreSkippedByName) {
    // Points 1 and 2 coincide, and the error names the first of the pair, counting from 0.
    std::vector<engine::Vector3> repeated{kPath[0], kPath[1], kPath[1], kPath[2]};
    // Good comes after two rejected records, so it is found only if the loader still reads each of
    // those to its end: Short takes 3 + 12 + 5 = 20 lines.
    engine::Resources::AddText("TBL/Machanism/BallData_zero",
                               "1\n4\n" + PathRecord(101, "Short", {kPath[0], kPath[2]}) +
                                   PathRecord(102, "Stalls", repeated) + PathRecord(103, "Good", kPath) +
                                   PathRecord(104, "Empty", {}));
    engine::LogCapture log;
    // The bad or missing rows fail the load: a match cannot use the table; the rows read stay.
    EXPECT_FALSE(BallDataTBL::Inst().Initialize());
    EXPECT_EQ(BallDataTBL::Inst().ToString(), "BallDataTBL(1)");
    EXPECT_NE(BallDataTBL::TryGetData(103), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "pitch path 101 (Short) has 2 control points, fewer than 3; path skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "pitch path 102 (Stalls) repeats control point 1 of SPMax; path skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pitch path 104 (Empty) has 0 control points"));
    // Empties the shared table so that path 103 does not carry over into another test.
    BallDataTBL::Inst().Destroy();
}

}  // namespace
