/*
 * Builds a player over a card and hands it a simulation actor, then checks what the pair share:
 * the player points at the actor, and its attribute object writes into the actor's own attribute
 * block.
 */
#include <gtest/gtest.h>

#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/sim/actors/Actor.h"
#include "model/PlayerBase.h"
#include "tables/GameGlobal.h"
#include "tests/model/CardFixture.h"

namespace {

using PlayerActorTest = CardFixture;
using A = Zelt::Mechanism::ActorAttributeType;

TEST_F(PlayerActorTest, InitializeBindsTheActorAndFillsItsAttributes) {
    Match::Player player(std::make_shared<PlayerBase>(1));
    // A null actor makes Initialize return false, yet the same player can still be initialized
    // with a real one afterwards.
    EXPECT_FALSE(player.Initialize(true, nullptr, false));
    Zelt::Mechanism::Actor actor;
    ASSERT_TRUE(player.Initialize(true, &actor, false));
    EXPECT_EQ(player.actor, &actor);
    EXPECT_TRUE(player.isLeftHand);
    EXPECT_EQ(player.playerAttribute->actorAttrib, &actor.actorAttrib);
    // Every card is fit for every position.
    EXPECT_EQ(actor.actorAttrib.GetAttrib(A::D_Position), 1.0f);
    EXPECT_EQ(actor.actorAttrib.GetAttrib(A::C_Position), 1.0f);
}

TEST_F(PlayerActorTest, StatRatiosRunFromTheLowestToTheHighestStat) {
    const float low = GameGlobal::Inst().minStatusLimit();
    const float high = GameGlobal::Inst().maxStatusLimit();
    // Values five outside either limit still give exactly 0 and 1, so the ratio is clamped.
    EXPECT_EQ(MatchUtility::Ratio_Stat(low - 5), 0.0f);
    EXPECT_EQ(MatchUtility::Ratio_Stat(high + 5), 1.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio_Stat((low + high) / 2), 0.5f);
}

}  // namespace
