/*
 * Checks how pitches are counted per KindType and turned into percentages. The constructor fills
 * pitchData from the player's repertoire, and AddPitchType can add kinds by hand. AddPitchCount
 * counts just for kinds already listed, so types have to be added before pitches are counted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CardFixture.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerPitchUseRate.h"
#include "model/PlayerBase.h"

namespace {

using PlayerPitchUseRateTest = CardFixture;

TEST_F(PlayerPitchUseRateTest, APitcherStartsWithOneEntryPerKindOfItsRepertoire) {
    Match::Player pitcher(std::make_shared<PlayerBase>(2));
    PlayerPitchUseRate useRate(&pitcher);
    ASSERT_EQ(useRate.pitchData.size(), 2u);
    EXPECT_EQ(useRate.pitchData[0].type, KindType::_4FB);
    EXPECT_EQ(useRate.pitchData[0].pitchTID, 1101);
    EXPECT_EQ(useRate.pitchData[1].type, KindType::_SLD);
    EXPECT_EQ(useRate.GetAllPitchCount(), 0);
    // Nothing is thrown yet, so the rate is 0 and not a division by the total of zero.
    EXPECT_EQ(useRate.GetPitchUseRate(KindType::_4FB), 0.0f);
}

TEST_F(PlayerPitchUseRateTest, WithoutPlayerOrAttributesTheListStaysEmpty) {
    EXPECT_TRUE(PlayerPitchUseRate(nullptr).pitchData.empty());
    Match::Player batter(std::make_shared<PlayerBase>(1));
    EXPECT_TRUE(PlayerPitchUseRate(&batter).pitchData.empty());
    // A player can also lack its attributes; the constructor must check them as well as the player
    // pointer.
    batter.playerAttribute.reset();
    EXPECT_TRUE(PlayerPitchUseRate(&batter).pitchData.empty());
}

TEST(PlayerPitchUseRateCountTest, AKindKeepsItsFirstPitchAndCountsItsShare) {
    // A null player gives an empty list to start from, so this test needs no fixture tables.
    PlayerPitchUseRate useRate(nullptr);
    useRate.AddPitchType(KindType::_4FB, 1101);
    // Another pitch of a listed kind is dropped, and the entry keeps 1101.
    useRate.AddPitchType(KindType::_4FB, 1201);
    useRate.AddPitchType(KindType::_CRV, 1107);
    ASSERT_EQ(useRate.pitchData.size(), 2u);
    EXPECT_EQ(useRate.pitchData[0].pitchTID, 1101);

    for (int i = 0; i < 3; ++i) useRate.AddPitchCount(KindType::_4FB);
    useRate.AddPitchCount(KindType::_CRV);
    useRate.AddPitchCount(KindType::_SPL);  // no entry: ignored
    EXPECT_EQ(useRate.GetAllPitchCount(), 4);
    EXPECT_EQ(useRate.GetPitchUseCount(KindType::_4FB), 3);
    EXPECT_EQ(useRate.GetPitchUseCount(KindType::_SPL), 0);
    // Rates are percentages of the total: 3 of 4 pitches give 75, 1 of 4 gives 25.
    EXPECT_FLOAT_EQ(useRate.GetPitchUseRate(KindType::_4FB), 75.0f);
    EXPECT_FLOAT_EQ(useRate.GetPitchUseRate(KindType::_CRV), 25.0f);
    EXPECT_EQ(useRate.GetPitchUseRate(KindType::_SPL), 0.0f);
}

}  // namespace
