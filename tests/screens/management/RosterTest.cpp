/*
 * Checks how one roster keeps its slots and a card's membership bit in step, and how the manager
 * creates and finds rosters. The roster under test is a plain object with number 1, made apart
 * from the manager, so the bit checked is the one for roster 1.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"

namespace {

// Cards without definitions are enough: a roster only looks at ids and membership bits.
class RosterTest : public ::testing::Test {
  protected:
    void SetUp() override { RosterManager::Inst().Initialize(); }
    void TearDown() override { RosterManager::Inst().Destroy(); }
    Roster roster{1};
    std::shared_ptr<PlayerBase> card = std::make_shared<PlayerBase>(nullptr);
};

TEST_F(RosterTest, NewRosterIsNamedAfterItsNumberWithEmptySlots) {
    EXPECT_EQ(roster.rosterName, "1");
    EXPECT_TRUE(roster.GetLineupPlayers().empty());
}

TEST_F(RosterTest, ApplyingAnEmptyCardClearsTheMembership) {
    roster.ApplyLineup(4, PlayerPosition::ePP_LF, card);
    EXPECT_TRUE(card->IsIncludeToRoster(1));
    // Null names no card, so the roster has to clear the bit of the card that held the slot before
    // overwriting it.
    roster.ApplyLineup(4, PlayerPosition::ePP_LF, nullptr);
    EXPECT_FALSE(card->IsIncludeToRoster(1));
}

TEST_F(RosterTest, ApplyingACardOfTheListMovesIt) {
    roster.ApplyLineup(0, PlayerPosition::ePP_C, card);
    roster.ApplyLineup(3, PlayerPosition::ePP_SS, card);
    EXPECT_EQ(roster.lineupBatters[0].playerBase, nullptr);
    EXPECT_EQ(roster.lineupBatters[3].playerBase, card);
    // Emptying slot 0 must not cost the card its bit, as it is still in slot 3.
    EXPECT_TRUE(card->IsIncludeToRoster(1));
}

TEST_F(RosterTest, SlotBeyondTheListChangesNothing) {
    engine::LogCapture log;
    // The pitching list has slots 0 and 1, so 2 is refused before the card is marked.
    roster.ApplyLineup(2, PlayerPosition::ePP_SubP, card);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ROSTER(1)] player is error! ( 0, 2, ePP_SubP)"));
    EXPECT_FALSE(card->IsIncludeToRoster(1));
}

TEST_F(RosterTest, CardInBothListsIsListedTwiceAndKeepsItsBattingSlot) {
    roster.ApplyLineup(0, PlayerPosition::ePP_P, card);
    roster.ApplyLineup(8, PlayerPosition::ePP_SubB, card);
    Roster::Cards players = roster.GetLineupPlayers();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0], card);
    EXPECT_EQ(players[1], card);
    // Pitchers are read first and batters second, so the batting read has the last word on the
    // shared card and resets its pitching pair.
    EXPECT_EQ(card->batterIndex, 8);
    EXPECT_EQ(card->pitcherIndex, -1);
    EXPECT_EQ(card->pitcherPosition, PlayerPosition::None);
}

TEST_F(RosterTest, ManagerFindsBuiltRostersOnly) {
    RosterManager& mgr = RosterManager::Inst();
    Roster* built = mgr.BuildRoster(2);
    // Building an existing number again returns the same roster, so pointers to it stay good until
    // Initialize.
    EXPECT_EQ(mgr.BuildRoster(2), built);
    EXPECT_EQ(mgr.FindRoster(2), built);
    EXPECT_EQ(mgr.FindRoster(0), nullptr);
    mgr.Initialize();
    EXPECT_EQ(mgr.FindRoster(2), nullptr);
}

}  // namespace
