/*
 * Pins the parameter numbers that two static DActFunc lookups return for a catch. Neither lookup
 * needs an object or a world, so each table entry is a complete case.
 */
#include <gtest/gtest.h>

#include "match/fielding/acts/DActFunc.h"

using Zelt::Mechanism::DActFunc;

namespace {

struct HustleCase {
    float height;
    int runType;
    int expected;
};

class HustleCatchParameterTest : public ::testing::TestWithParam<HustleCase> {};

TEST_P(HustleCatchParameterTest, PicksByRunSideAndHeight) {
    EXPECT_EQ(DActFunc::GetHustleCatchParameter(GetParam().height, GetParam().runType), GetParam().expected);
}

// Run types ending in 1 share one set of results, those ending in 3 a second, and the even ones a
// third. A height limit belongs to the band above it: 74.9 gives 204 but 75 gives 105, and 149
// gives 105 but 150 gives 106.
INSTANTIATE_TEST_SUITE_P(Table, HustleCatchParameterTest,
                         ::testing::Values(HustleCase{0, 31, 204}, HustleCase{74.9f, 131, 204},
                                           HustleCase{75, 31, 105}, HustleCase{149, 201, 105},
                                           HustleCase{150, 31, 106}, HustleCase{10, 33, 112},
                                           HustleCase{100, 133, 102}, HustleCase{300, 203, 103},
                                           HustleCase{10, 32, 107}, HustleCase{100, 30, 108},
                                           HustleCase{200, 134, 109}));

struct LineDriveCase {
    float height;
    float playerX;
    float ballX;
    bool leftHand;
    int expected;
};

class LineDriveCatchParameterTest : public ::testing::TestWithParam<LineDriveCase> {};

TEST_P(LineDriveCatchParameterTest, PicksBySideHandAndHeight) {
    const LineDriveCase& c = GetParam();
    EXPECT_EQ(DActFunc::GetLineDriveCatchParameter(c.height, c.playerX, c.ballX, c.leftHand), c.expected);
}

// Changing either the ball's side or the hand switches between 3000-3002 and 3003-3005, and
// changing both switches back. Equal x values count with the ball at the smaller x, so the last
// case gives 3000.
INSTANTIATE_TEST_SUITE_P(
    Table, LineDriveCatchParameterTest,
    ::testing::Values(LineDriveCase{10, 0, 1, false, 3002}, LineDriveCase{100, 0, 1, false, 3001},
                      LineDriveCase{200, 0, 1, false, 3000}, LineDriveCase{10, 0, 1, true, 3005},
                      LineDriveCase{100, 0, 1, true, 3004}, LineDriveCase{200, 0, 1, true, 3003},
                      LineDriveCase{10, 1, 0, false, 3005}, LineDriveCase{200, 1, 0, false, 3003},
                      LineDriveCase{10, 1, 0, true, 3002}, LineDriveCase{200, 1, 1, true, 3000}));

}  // namespace
