/*
 * Checks the starting values of an InfoContainer and how it keeps steal flags and delays for the
 * three indices 0 to 2.
 */
#include <gtest/gtest.h>

#include "match/situation/HitResult.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/StealType.h"
#include "tables/E_PLAYER_POSITION.h"

using namespace Zelt::Mechanism;

TEST(InfoContainer, ANewRecordHoldsTheZoneDefaultsAndZeros) {
    InfoContainer info;
    EXPECT_EQ(info.StrikeZoneCenter().y, 0.72f);
    // Taken as corner and size, the zone is centred on x = 0, and its middle height is 0.42 + 0.6
    // / 2 = 0.72, the centre checked above.
    EXPECT_EQ(info.StrikeZoneSize(), engine::Rect(-0.275f, 0.42f, 0.55f, 0.6f));
    EXPECT_EQ(info.outCount, 0);
    EXPECT_EQ(info.hitResult, HitResult::None);
    EXPECT_FALSE(info.IsStealState());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(info.GetStealDelayTime(static_cast<StealType>(i)), 0.0f);
}

TEST(InfoContainer, StealsOutsideTheThreeIndicesAreIgnored) {
    InfoContainer info;
    info.SetIsSteal(StealType::Max, true);
    info.SetStealDelayTime(StealType::Max, 2.0f);
    // Max lies just past the last index: writes to it are dropped and reads give false or zero.
    EXPECT_FALSE(info.GetIsSteal(StealType::Max));
    EXPECT_FALSE(info.IsStealState());
    EXPECT_EQ(info.GetStealDelayTime(StealType::Max), 0.0f);
}

TEST(InfoContainer, StealsByRunnerAndTheirReset) {
    InfoContainer info;
    for (int i = 0; i < 3; ++i) {
        info.SetIsSteal(static_cast<StealType>(i), true);
        info.SetStealDelayTime(static_cast<StealType>(i), 0.5f);
    }
    // All three steals are set, yet the batter has none, as he maps to no index.
    EXPECT_FALSE(info.GetIsSteal(E_PLAYER_POSITION::ePP_BATTER));
    EXPECT_TRUE(info.GetIsSteal(E_PLAYER_POSITION::ePP_RUNNER_3B));
    info.ResetStealInfo();
    EXPECT_FALSE(info.IsStealState());
    EXPECT_EQ(info.GetStealDelayTime(StealType::Base2ToBase3), 0.0f);
    info.SetIsSteal(StealType::Base3ToBaseH, true);
    EXPECT_TRUE(info.IsStealState());
}
