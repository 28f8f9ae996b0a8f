/*
 * Follows the owner of a base through the formation manager: giving the relay man a base takes the
 * relay from him, a secondary owner is kept apart from the first, and a null owner empties the
 * slot.
 */
#include "tests/match/fielding/decisions/ExpectTimeFixture.h"

namespace expecttest {
namespace {

TEST_F(ExpectTimeTest, TheRelayManGivenABaseStopsBeingTheRelayMan) {
    DFieldFormationManager& formation = *defence->FIELD_FORMATION_MANAGER();
    Own(B::Relay, P::ePP_SS);
    Own(B::Base2, P::ePP_SS);
    EXPECT_EQ(formation.GetBaseOwner(B::Base2, false), Fielder(P::ePP_SS));
    EXPECT_EQ(formation.GetBaseOwner(B::Relay, false), nullptr);
    formation.SetSecondaryBaseOwner(B::Base2, Fielder(P::ePP_CF));
    EXPECT_EQ(formation.GetBaseOwner(B::Base2, true), Fielder(P::ePP_CF));
    formation.SetBaseOwner(B::Base2, nullptr);
    EXPECT_EQ(formation.GetBaseOwner(B::Base2, false), nullptr);
    // After Reset(false) first base has its usual owner; Reset(true) leaves both the first and the
    // secondary slots empty.
    formation.Reset(false);
    EXPECT_EQ(formation.GetBaseOwner(B::Base1, false), Fielder(P::ePP_1B));
    formation.Reset(true);
    EXPECT_EQ(formation.GetBaseOwner(B::Base1, false), nullptr);
    EXPECT_EQ(formation.GetBaseOwner(B::Base2, true), nullptr);
}

}  // namespace
}  // namespace expecttest
