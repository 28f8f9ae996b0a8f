/*
 * Checks how CardManager and PlayerBaseList build, find, filter and remove cards, using the three
 * players of CardFixture. BuildAll makes one card per player, and the tests then compare the
 * player ids that each filter returns. The manager is a singleton that the fixture initialises and
 * destroys around each test. Roster filters called without a roster number return a list that may
 * be empty, while those given a number return no list at all when nothing matches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CardFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/TimeSpan.h"

namespace {

class CardManagerTest : public CardFixture {
  protected:
    static std::vector<int> Ids(const CardManager::Cards& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->playerTID());
        return ids;
    }
    // Folds a missing list into an empty one, so a test that must tell the two apart checks
    // has_value itself.
    static std::vector<int> Ids(const std::optional<CardManager::Cards>& cards) {
        return cards ? Ids(*cards) : std::vector<int>{};
    }
    CardManager& mgr = CardManager::Inst();
};

TEST_F(CardManagerTest, EmptyListFindsNothing) {
    EXPECT_EQ(mgr.Find(1), nullptr);
    EXPECT_EQ(mgr.Remove(1), nullptr);
    EXPECT_TRUE(mgr.GetPlayers().empty());
    EXPECT_FALSE(mgr.GetRosterPlayers(0).has_value());
    EXPECT_FALSE(mgr.GetNonRosterBatters(0).has_value());
    EXPECT_TRUE(mgr.isValid());
    EXPECT_EQ(mgr.invenCount(), 100);
}

TEST_F(CardManagerTest, OneCardPerDefinitionAndUnknownIdsMakeNoCard) {
    EXPECT_EQ(mgr.BuildAll(), 3);
    EXPECT_EQ(Ids(mgr.GetPlayers()), (std::vector<int>{1, 2, 3}));
    engine::LogCapture log;
    // No table defines 77: the failed build must leave neither a card nor a PlayerDataManager
    // entry behind.
    EXPECT_EQ(mgr.Build(77), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[PLAYER] build is failed! (77)"));
    EXPECT_EQ(mgr.cardCount(), 3);
    EXPECT_EQ(PlayerDataManager::Inst().GetData(77), nullptr);
    // IsNonHavePlayerx looks for defined players without a card. With all three built it returns
    // no list; after Remove(2) it makes a new card for player 2.
    EXPECT_FALSE(mgr.IsNonHavePlayerx().has_value());
    mgr.Remove(2);
    EXPECT_EQ(Ids(mgr.IsNonHavePlayerx()), std::vector<int>{2});
    EXPECT_EQ(mgr.cardCount(), 2);  // the fresh cards are not stored
}

TEST_F(CardManagerTest, AddRefusesARepeatedIdBuildDoesNot) {
    // The constructor reserves room, at least 25 places for an argument of 5, but adds no card.
    PlayerBaseList list(5);
    EXPECT_GE(list.pBases.capacity(), 25u);
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_TRUE(list.Add(std::make_shared<PlayerBase>(1)));
    engine::LogCapture log;
    EXPECT_FALSE(list.Add(std::make_shared<PlayerBase>(1)));
    EXPECT_TRUE(log.Contains("[Player] player is exists! 1"));
    EXPECT_EQ(list.count(), 1);
    std::shared_ptr<PlayerBase> older = list[0];
    // Build skips the id check that Add makes, so the list now holds two cards of player 1. Find
    // and Remove take the older one, which leaves the card from Build.
    ASSERT_NE(list.Build(1), nullptr);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.Find(1), older);
    EXPECT_EQ(list.Remove(1), older);
    EXPECT_EQ(list.Remove(9), nullptr);
    EXPECT_EQ(list.count(), 1);
    // An index past the end gives null instead of failing.
    EXPECT_EQ(list[5], nullptr);
}

TEST_F(CardManagerTest, FiltersByKindRosterOwnershipAndOpenState) {
    mgr.BuildAll();
    // Card 1 sits in roster 0 and is opened but waiting, card 2 sits in roster 2 and is owned,
    // card 3 is in no roster and is open at once. The expected lists below follow from these three
    // states.
    mgr.Find(1)->OnActiveRoster(0);
    mgr.Find(2)->OnActiveRoster(2);
    mgr.Find(2)->isHave = true;
    mgr.Find(3)->openUnit.btOpen = 1;
    mgr.Find(1)->openUnit.btOpen = 1;
    mgr.Find(1)->openUnit.timer.Active(30);  // opened, still waiting

    EXPECT_EQ(Ids(mgr.GetBatters()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(mgr.GetPitchers()), std::vector<int>{2});
    EXPECT_EQ(Ids(mgr.GetRosterPlayers()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(mgr.GetRosterBatters()), std::vector<int>{1});
    EXPECT_EQ(Ids(mgr.GetRosterPitchers()), std::vector<int>{2});
    EXPECT_EQ(Ids(mgr.GetNonRosterPlayers()), std::vector<int>{3});
    EXPECT_EQ(Ids(mgr.GetNonRosterBatters()), std::vector<int>{3});
    EXPECT_TRUE(mgr.GetNonRosterPitchers().empty());
    EXPECT_EQ(Ids(mgr.GetHavePlayers()), std::vector<int>{2});
    EXPECT_EQ(Ids(mgr.GetNonaHave()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(mgr.IsNonHavePlayer()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(mgr.GetNonaOpen()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(mgr.IsNonOpenPlayerList()), (std::vector<int>{1, 2}));
    // Exactly 30 seconds is enough for the timer to run out, so card 1 now counts as open and
    // leaves the list. Card 2 was not opened and stays.
    now = now + engine::TimeSpan::FromSeconds(30);
    EXPECT_EQ(Ids(mgr.GetNonaOpen()), std::vector<int>{2});

    EXPECT_EQ(Ids(mgr.GetRosterPlayers(2)), std::vector<int>{2});
    EXPECT_EQ(Ids(mgr.GetRosterBatters(0)), std::vector<int>{1});
    EXPECT_FALSE(mgr.GetRosterPitchers(0).has_value());
    // Not in roster 2 includes the cards of other rosters.
    EXPECT_EQ(Ids(mgr.GetNonRosterPlayers(2)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(mgr.GetNonRosterBatters(2)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(mgr.GetNonRosterPitchers(0)), std::vector<int>{2});
}

TEST_F(CardManagerTest, LineupSlotsFindTheCardOfTheRightKind) {
    mgr.BuildAll();
    // Pitchers and batters number their slots separately, so both cards can hold slot 0 and the
    // flag picks the pitcher (true) or the batter (false). Card 1 is a batter too but was given no
    // slot, so it must not turn up for slot 0 or 1.
    mgr.Find(2)->SetIndex(0);
    mgr.Find(3)->SetIndex(0);
    EXPECT_EQ(mgr.cards().FindByLineupIndex(0, true)->playerTID(), 2);
    EXPECT_EQ(mgr.cards().FindByLineupIndex(0, false)->playerTID(), 3);
    EXPECT_EQ(mgr.cards().FindByLineupIndex(1, false), nullptr);
}

TEST_F(CardManagerTest, InitializeAndDestroyLeaveItFresh) {
    mgr.BuildAll();
    engine::LogCapture log;
    mgr.ResetInvenCount(150);
    EXPECT_TRUE(log.Contains("[CARD] inven count reset! (100 > 150)"));
    // A refused size still drops the cards, so a false result does not mean that the old state was
    // kept.
    EXPECT_FALSE(mgr.Initialize(0));
    EXPECT_EQ(mgr.cardCount(), 0);
    mgr.BuildAll();
    mgr.Destroy();
    EXPECT_EQ(mgr.cardCount(), 0);
    EXPECT_FALSE(mgr.isValid());
}

}  // namespace
