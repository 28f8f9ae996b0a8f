/*
 * Exercises player changes on a live match and the commands that pass from the game interface to
 * the simulation and the screens. In the change tests, Start copies one side into working lists,
 * Change swaps two cards in them, and ChangeComplete reduces the result to a list of incoming and
 * outgoing cards. Start must come first, since Change looks cards up in those lists. The command
 * tests attach a delegate, issue a command and check the values it delivers.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "ShippedMatchFixture.h"
#include "match/characters/Player.h"
#include "match/flow/Change.h"
#include "match/flow/ChangeManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/PlayerChangeData.h"
#include "match/flow/Shift.h"
#include "match/sim/core/Instance.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/PitchInfo.h"
#include "tables/PlayerTypes.h"

namespace {

using Match::ChangeData;
using Match::ChangeManager;
using PP = PlayerPosition;

// The user's away side bats in the top of the first; the home side fields.
class ChangeManagerTest : public ShippedMatchFixture {
  protected:
    // This is the running match's own manager, so the tests see the lists the game would work
    // with.
    ChangeManager& manager() { return gm->gameAct->change.changeMgr; }
    static int Card(const Match::Player* player) { return player->playerTID(); }
    // ChangeComplete delivers through its argument; this wraps it so that a test can take the
    // changes as a value.
    std::vector<ChangeData> Complete() {
        std::vector<ChangeData> changes;
        manager().ChangeComplete(changes);
        return changes;
    }
};

TEST_F(ChangeManagerTest, AReliefPitcherComesInForTheStarterAtTheFrontOfTheList) {
    Match::Player* starter = home().pitcher();
    Match::Player* relief = home().pitchers[1];
    ASSERT_NE(relief, nullptr);
    ASSERT_EQ(relief->pitcherPos(), PP::ePP_SubP);
    // False opens the fielding side: nine entries in mainPlayers. True, used further down, opens
    // the batting side.
    manager().Start(false);
    ASSERT_EQ(manager().mainPlayers.size(), 9u);
    ASSERT_EQ(manager().subPitchers.size(), 1u);
    EXPECT_FALSE(manager().IsChanged());
    // The incoming card comes first and the outgoing one second; swapping the arguments asks for
    // the opposite change.
    ASSERT_TRUE(manager().Change(Card(relief), Card(starter)));
    EXPECT_TRUE(manager().IsChanged());
    EXPECT_TRUE(manager().IsChangedPlayer(Card(relief)));
    const std::vector<ChangeData> changes = Complete();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].inCardTID, Card(relief));
    EXPECT_EQ(changes[0].outCardTID, Card(starter));
}

TEST_F(ChangeManagerTest, NoFielderTradesPlacesWithThePitcher) {
    manager().Start(false);
    // A fielder for the pitcher is refused, and so is an outgoing card that is in no list. A
    // refused change must leave no mark, which IsChanged confirms.
    EXPECT_FALSE(manager().Change(Card(home().catcher()), Card(home().pitcher())));
    EXPECT_FALSE(manager().Change(Card(home().pitchers[1]), 999999));
    EXPECT_FALSE(manager().IsChanged());
}

// The scan meets the second baseman's entry first; exchanging the two real cards in the chain
// search makes the shortstop's entry match afterwards.
TEST_F(ChangeManagerTest, TwoFieldersTradingPlacesMakeOneChange) {
    Match::Player* second = home().GetDefender(PP::ePP_2B);
    Match::Player* shortstop = home().GetDefender(PP::ePP_SS);
    manager().Start(false);
    ASSERT_TRUE(manager().Change(Card(shortstop), Card(second)));
    // The players move with their records; each entry keeps its batting index.
    EXPECT_EQ(manager().mainPlayers[3].player, shortstop);
    // Entry 3 was the second baseman's. It now holds the shortstop, still listed at SS, but bats
    // in the second baseman's slot.
    EXPECT_EQ(manager().mainPlayers[3].lineupData.batter_pos, PP::ePP_SS);
    EXPECT_EQ(manager().mainPlayers[3].lineupData.batter_idx, second->batterIdx());
    const std::vector<ChangeData> changes = Complete();
    // Two entries differ from the start, yet they are one exchange; reporting both would carry out
    // the trade twice.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].inCardTID, Card(shortstop));
    EXPECT_EQ(changes[0].outCardTID, Card(second));
}

TEST_F(ChangeManagerTest, APinchHitterTakesTheBattersSlotAndPositionAndTheBenchTakesHis) {
    Match::Player* bench = away().batters[8];
    // Max means no field position. It has to be set before Start, which sorts the players into its
    // lists.
    bench->batterPos(PP::Max);
    Match::Player* batter = away().curBatter();
    // Slot and position are read before the change, so the expected values cannot move with it.
    const int slot = batter->batterIdx();
    const PP position = batter->batterPos();
    manager().Start(true);
    // The batting side has four places with the batter at the front; the one behind him is empty
    // here, so isValid must be asked before an entry's player is used.
    ASSERT_EQ(manager().mainPlayers.size(), 4u);
    EXPECT_FALSE(manager().mainPlayers[1].isValid());
    ASSERT_EQ(manager().subBatters.size(), 1u);
    ASSERT_TRUE(manager().Change(Card(bench), Card(batter)));
    const Match::PlayerChangeData& entry = manager().mainPlayers[0];
    EXPECT_EQ(entry.player, bench);
    EXPECT_EQ(entry.lineupData.batter_idx, slot);
    EXPECT_EQ(entry.lineupData.batter_pos, position);
    // The exchange goes both ways: the batter lands in the bench entry and takes over its missing
    // position.
    EXPECT_EQ(manager().subBatters[0].player, batter);
    EXPECT_EQ(manager().subBatters[0].lineupData.batter_pos, PP::Max);
    const std::vector<ChangeData> changes = Complete();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].inCardTID, Card(bench));
    EXPECT_EQ(changes[0].outCardTID, Card(batter));
}

TEST_F(ChangeManagerTest, ACardBroughtInAndTakenOutAgainLeavesNoTrace) {
    Match::Player* bench = away().batters[8];
    bench->batterPos(PP::Max);
    Match::Player* batter = away().curBatter();
    manager().Start(true);
    ASSERT_TRUE(manager().Change(Card(bench), Card(batter)));
    ASSERT_TRUE(manager().Change(Card(batter), Card(bench)));
    // The second change folds into the first instead of adding a pair. Both ids now name the
    // batter, so the bench card is no longer listed and nothing counts as changed.
    EXPECT_EQ(manager().changeIDs, (std::vector<int>{Card(batter), Card(batter)}));
    EXPECT_FALSE(manager().IsChangedPlayer(Card(bench)));
    EXPECT_FALSE(manager().IsChanged());
    EXPECT_TRUE(Complete().empty());
}

using CommandSurfaceTest = ShippedMatchFixture;

TEST_F(CommandSurfaceTest, TheUsersShiftIsToldToTheDefenceAndTheScreens) {
    int refreshed = 0;
    // The delegate goes on before the command, or the event would be missed. It refers to a local,
    // so it must not fire once this test body has ended.
    gm->gameInterface->uiDelegaters.AttachDelegate("OnRefreshFormShift", this,
                                                   [&](const Match::UIDelegaters::Args&) { ++refreshed; });
    gm->gameInterface->OnSwitchDefenseFormation(12);
    // One command has to reach three places: the defence's shift, the simulation's record and,
    // exactly once, the screens.
    EXPECT_EQ(gm->gameAct->shift.shiftFormTID, 12);
    EXPECT_EQ(Zelt::Mechanism::Instance::INFO_CONTAINER()->formationID, 12);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(CommandSurfaceTest, APitchErrorNamesThePlayerTheKindAndWhetherHePitches) {
    std::vector<std::any> fired;
    gm->gameInterface->uiDelegaters.AttachDelegate(
        "OnShowPitchError", this, [&](const Match::UIDelegaters::Args& args) { fired = args; });
    Match::Player* pitcher = home().pitcher();
    gm->gameInterface->OnShowPitchError(pitcher, true, CarelessPitchType::CenterPitch);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(std::any_cast<Match::Player*>(fired[0]), pitcher);
    EXPECT_EQ(std::any_cast<CarelessPitchType>(fired[1]), CarelessPitchType::CenterPitch);
    // The last value is an int and runs opposite to the flag: true arrives as 0 and false as 1.
    // any_cast needs the exact type, so sending a bool here would throw.
    EXPECT_EQ(std::any_cast<int>(fired[2]), 0);
    gm->gameInterface->OnShowPitchError(pitcher, false, CarelessPitchType::CenterPitch);
    EXPECT_EQ(std::any_cast<int>(fired[2]), 1);
}

}  // namespace
