/*
 * Checks the roster lists, the manager that owns them by number, and the roster screen's view of
 * them, over batter cards with ids from 1 and pitcher cards with ids from 1001. A standard roster
 * holds cards 1 to 9 in batting slots 0 to 8 and cards 1001 and 1002 in the two pitching slots. A
 * card carries its own slot and position fields, and reading a roster rewrites them, so the checks
 * on those fields depend on which read came last.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "model/UserInfo.h"
#include "screens/management/RosterSetInfo.h"
#include "tests/screens/management/LineupFixture.h"

namespace {

class RosterModelTest : public LineupFixture {
  protected:
    // The manager is shared between tests; Initialize forgets the rosters built before, so each
    // test starts with none.
    void SetUp() override {
        LoadPlayers(12, 3);
        BuildCards();
        RosterManager::Inst().Initialize();
    }
};

TEST_F(RosterModelTest, AFullRosterListsElevenPlayersPitchersFirst) {
    Roster* roster = StandardRoster(0);
    Roster::Cards players = roster->GetLineupPlayers();
    ASSERT_EQ(players.size(), 11u);
    EXPECT_EQ(players[0]->playerTID(), 1001);
    EXPECT_EQ(players[1]->playerTID(), 1002);
    for (int slot = 0; slot < 9; ++slot) {
        // The two pitchers take the first places, so batting slot 0 is at index 2 and slot 8 at
        // index 10.
        EXPECT_EQ(players[2 + slot]->playerTID(), slot + 1);
        EXPECT_EQ(players[2 + slot]->batterIndex, slot);
    }
    EXPECT_EQ(Card(9)->batterPosition, PlayerPosition::ePP_SubB);
}

TEST_F(RosterModelTest, TheStartingPitcherStandsInForAnEmptyBattingSlotOnAnIdRead) {
    Roster* roster = StandardRoster(0);
    // A null card empties batting slot 4, which makes it the slot that the read by id 0 finds.
    roster->ApplyLineup(4, PlayerPosition::ePP_SS, nullptr);
    // An empty slot has the id 0: the id read lets the starter stand in and keeps his mound slot.
    roster->GetLineupPitcher(1001);
    std::shared_ptr<PlayerBase> standIn = roster->GetLineupBatter(0);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->playerTID(), 1001);
    // The starter takes the empty slot's index while his pitching index stays 0, so for now the
    // card holds both pairs.
    EXPECT_EQ(standIn->batterIndex, 4);
    EXPECT_EQ(standIn->pitcherIndex, 0);
    // A read by slot lets nobody stand in, and resets the other list's pair.
    EXPECT_EQ(roster->GetLineupBatterByIndex(4), nullptr);
    // The batting slots run from 0 to 8; 9 is one past the end and yields null.
    EXPECT_EQ(roster->GetLineupBatterByIndex(9), nullptr);
    // Reading him from the mound turns the batting index 4 left by the id read back into -1.
    roster->GetLineupPitcherByIndex(0);
    EXPECT_EQ(Card(1001)->batterIndex, -1);
    EXPECT_EQ(Card(1001)->batterPosition, PlayerPosition::None);
}

TEST_F(RosterModelTest, AdjustAndClearKeepTheMembershipBitsInStep) {
    Roster* roster = StandardRoster(1);
    // The first argument is the id of the card going out, not a slot: card 3 sits in slot 2, and
    // card 10 takes over that slot.
    roster->AdjustLineup(3, Card(10));
    EXPECT_FALSE(Card(3)->IsIncludeToRoster(1));
    EXPECT_TRUE(Card(10)->IsIncludeToRoster(1));
    EXPECT_EQ(roster->lineupBatters[2].position, PlayerPosition::ePP_2B);
    roster->ClearLineup();
    // Looks at each card, so a bit left on the replaced card 3 or on its substitute 10 would show
    // too.
    for (const auto& card : CardManager::Inst().GetPlayers()) EXPECT_FALSE(card->IsIncludeToRoster(1));
    EXPECT_TRUE(roster->GetLineupPlayers().empty());
}

TEST_F(RosterModelTest, NextRosterWrapsOnlyWithRotation) {
    RosterManager& mgr = RosterManager::Inst();
    for (int n = 0; n < 3; ++n) mgr.BuildRoster(n);
    EXPECT_EQ(mgr.NextRoster(0, false)->rosterNo, 1);
    EXPECT_EQ(mgr.NextRoster(2, false), nullptr);
    EXPECT_EQ(mgr.NextRoster(2, true)->rosterNo, 0);
    // Number 7 was not built: with rotation it leads to the first roster, without it to null, just
    // like the step past the last one.
    EXPECT_EQ(mgr.NextRoster(7, true)->rosterNo, 0);
    EXPECT_EQ(mgr.NextRoster(7, false), nullptr);
    EXPECT_EQ(mgr.rosterCount(), 3);
    EXPECT_EQ(mgr[1]->rosterNo, 1);
    // Number 3 is one past the last roster; lookups give null or an empty list, so callers must
    // test the result.
    EXPECT_EQ(mgr[3], nullptr);
    EXPECT_TRUE(mgr.IsValidRoster(2));
    EXPECT_FALSE(mgr.IsValidRoster(3));
    EXPECT_TRUE(mgr.GetLineupPlayer(3).empty());
    EXPECT_EQ(mgr.GetLineupBatterByIndex(3, 0), nullptr);
}

TEST_F(RosterModelTest, TheRenamedRosterKeepsItsNumber) {
    Roster* roster = RosterManager::Inst().BuildRoster(2);
    EXPECT_EQ(roster->rosterName, "2");
    roster->ApplyRosterName("Sunday nine");
    EXPECT_EQ(roster->rosterName, "Sunday nine");
    EXPECT_EQ(RosterManager::Inst().FindRoster(2), roster);
}

TEST_F(RosterModelTest, TheRosterScreenListsBattersInOrderThenPitchers) {
    StandardRoster(0);
    RosterManager::Inst().rosterNo(0);
    UserInfo::Inst().mainPlayerID = 5;
    RosterSetInfo info;
    // The main player's id must be set before the RosterSetInfo is made, since selectPB is filled
    // by construction alone.
    EXPECT_EQ(info.selectPB, Card(5));
    RosterSetInfo::Cards list = info.lstRoster();
    ASSERT_EQ(list.size(), 11u);
    // This order is the reverse of GetLineupPlayers: batters at 0 to 8, then the pitchers at 9 and
    // 10.
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(list[slot]->playerTID(), slot + 1);
    EXPECT_EQ(list[9]->playerTID(), 1001);
    EXPECT_EQ(list[10]->playerTID(), 1002);
    EXPECT_EQ(info.FindFirstPlayer(), Card(1));
    // UserInfo is shared, so the id is put back for the tests that follow.
    UserInfo::Inst().mainPlayerID = 0;
}

TEST_F(RosterModelTest, ARosterWithoutALeadOffBatterShowsItsFirstPlayerAndAnEmptyOneNone) {
    Roster* roster = RosterManager::Inst().BuildRoster(0);
    RosterSetInfo info;
    info.SetRosterNo(0);
    EXPECT_EQ(info.FindFirstPlayer(), nullptr);
    // Only a pitcher: the list holds no empty entry to sort, and he is the one shown.
    roster->ApplyLineup(1, PlayerPosition::ePP_SubP, Card(1002));
    // The info object was made before this pitcher was added, so the list must reflect the roster
    // as it is at the call.
    ASSERT_EQ(info.lstRoster().size(), 1u);
    EXPECT_EQ(info.FindFirstPlayer(), Card(1002));
    // Slot 3 is not the lead-off slot, yet its batter is shown ahead of the pitcher because
    // batters are listed first.
    roster->ApplyLineup(3, PlayerPosition::ePP_SS, Card(4));
    EXPECT_EQ(info.FindFirstPlayer(), Card(4));
    // The number is passed on to the manager as well, and a number without a roster is accepted:
    // the first player is then null.
    info.SetRosterNo(2);
    EXPECT_EQ(RosterManager::Inst().rosterNo(), 2);
    EXPECT_EQ(info.FindFirstPlayer(), nullptr);
}

TEST_F(RosterModelTest, ACardOutsideItsOwnKindsListSortsFirstWithinItsType) {
    Roster* roster = RosterManager::Inst().BuildRoster(0);
    roster->ApplyLineup(0, PlayerPosition::ePP_C, Card(2));
    roster->ApplyLineup(1, PlayerPosition::ePP_1B, Card(1));
    // A batter-type card on the mound has no batting slot of its own.
    roster->ApplyLineup(0, PlayerPosition::ePP_P, Card(3));
    RosterSetInfo info;
    info.SetRosterNo(0);
    RosterSetInfo::Cards list = info.lstRoster();
    ASSERT_EQ(list.size(), 3u);
    // The order 3, 2, 1 follows the batting slots: a card read from the mound has batting index
    // -1, which sorts before card 2 in slot 0 and card 1 in slot 1.
    EXPECT_EQ(list[0], Card(3));
    EXPECT_EQ(list[1], Card(2));
    EXPECT_EQ(list[2], Card(1));
}

}  // namespace
