#include <gtest/gtest.h>

#include "match/characters/Team.h"

namespace {

TEST(TeamTest, PitchKindsAreCountedFromTheirFirstPitch) {
    Match::Team team;
    EXPECT_TRUE(team.dicPitchKind.empty());
    team.AddPitchKind(KindType::_SLD);
    team.AddPitchKind(KindType::_4FB);
    team.AddPitchKind(KindType::_SLD);
    ASSERT_EQ(team.dicPitchKind.size(), 2u);
    EXPECT_EQ(team.dicPitchKind.at(KindType::_SLD).count, 2);
    EXPECT_EQ(team.dicPitchKind.at(KindType::_SLD).kindType, KindType::_SLD);
    EXPECT_EQ(team.dicPitchKind.at(KindType::_4FB).count, 1);
}

}  // namespace
