/*
 * Checks the ways TeamFactory makes a match team, which differ in whose cards the team holds.
 * BuildTeam keeps the cards it is given, a practice team clones those of the account's roster, and
 * a ready-made team gets new cards from the table rows. The fixture fills the shared managers and
 * the account, and clears them again after each test. The tests compare card addresses as well as
 * values to tell sharing from copying.
 */
#include <gtest/gtest.h>

#include "CardFixture.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "match/characters/TeamFactory.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "tables/BasicsTeamTBL.h"

namespace {

// Cards of the tiny league (batters 1 and 3, pitcher 2), one account roster and ready-made team 1.
class TeamFactoryTest : public CardFixture {
  protected:
    // The base fixture goes first, as the steps below build on its tables and managers.
    void SetUp() override {
        CardFixture::SetUp();
        // Batter 3 on the mound and an undefined player 99: both must be handled.
        Load<BasicsTeamTBL>("TBL/KQ/BasicsTeam", "1,club,1,3,1\n1,club,2,1,1\n1,club,99,7,2\n1,club,3,1,2\n");
        RosterManager::Inst().Initialize();
        // The practice team takes its user code and name from these two account values.
        UserInfo::Inst().accountID(4321);
        UserInfo::Inst().accountName("Home Nine");
        CardManager::Inst().BuildAll();
    }
    // The account outlives the test, so it is put back to blank before the base fixture cleans up.
    void TearDown() override {
        RosterManager::Inst().Destroy();
        UserInfo::Inst().accountID(0);
        UserInfo::Inst().accountName("");
        CardFixture::TearDown();
    }
    // Gives the manager's own card, so a change made through it is seen by later lookups.
    static std::shared_ptr<PlayerBase> Card(int playerTID) { return CardManager::Inst().Find(playerTID); }
};

TEST_F(TeamFactoryTest, BuildTeamKeepsTheGivenCardsAndClampsTheStarter) {
    struct Case {
        int starter;
        int stored;
    };
    // A starter is held within 0 and 1: -1 becomes 0 and 2 becomes 1. The limit does not depend on
    // the cards, as 1 is kept although the team has a single pitcher.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 1}}) {
        std::shared_ptr<PlayerBase> pitcher = Card(2);
        auto team =
            TeamFactory::BuildTeam(c.starter, TeamFactory::Cards{pitcher}, 7, FieldType::Home, "T", true);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->starter, c.stored) << c.starter;
        EXPECT_EQ(team->userCode, 7);
        EXPECT_EQ(team->fieldType, FieldType::Home);
        EXPECT_EQ(team->teamName, "T");
        EXPECT_TRUE(team->myTeam);
        ASSERT_EQ(team->players.size(), 1u);
        EXPECT_EQ(team->players[0], pitcher);
    }
    // No card list at all gives no team, unlike an empty roster, which gives a team without
    // players.
    EXPECT_EQ(TeamFactory::BuildTeam(0, std::nullopt, 7, FieldType::Home, "T", true), nullptr);
}

TEST_F(TeamFactoryTest, PracticeTeamClonesTheRosterLineup) {
    Roster* roster = RosterManager::Inst().BuildRoster(0);
    // Filled in a different order from the expected one: the team lists the pitcher first, then
    // the batters by slot, giving players 2, 3 and 1.
    roster->ApplyLineup(0, PlayerPosition::ePP_P, Card(2));
    roster->ApplyLineup(3, PlayerPosition::ePP_SS, Card(1));
    roster->ApplyLineup(0, PlayerPosition::ePP_C, Card(3));
    // Moves the card off its starting level, tokens and costume before the build, so a clone that
    // came out as a fresh card would differ.
    Card(1)->SetLevel(2);
    Card(1)->totalToken = 15;
    Card(1)->SetCostumeNo(2);

    auto team = TeamFactory::_Build_Practice_MyTeam(FieldType::Away, 0, 0);

    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->userCode, 4321);
    EXPECT_EQ(team->teamName, "Home Nine");
    EXPECT_TRUE(team->myTeam);
    ASSERT_EQ(team->players.size(), 3u);
    const int ids[] = {2, 3, 1};
    for (int i = 0; i < 3; ++i) {
        const PlayerBase& clone = *team->players[i];
        std::shared_ptr<PlayerBase> card = Card(ids[i]);
        EXPECT_NE(&clone, card.get());
        EXPECT_EQ(clone.playerTID(), ids[i]);
        EXPECT_EQ(clone.level, card->level);
        EXPECT_EQ(clone.token(), card->token());
        EXPECT_EQ(clone.costumeNo, card->costumeNo);
        EXPECT_EQ(clone.batterIndex, card->batterIndex);
        EXPECT_EQ(clone.pitcherIndex, card->pitcherIndex);
        EXPECT_EQ(clone.position(), card->position());
    }
    // Fixed values beside the comparison above, which would also hold if the card itself had never
    // been changed.
    EXPECT_EQ(team->players[2]->level, 2);
    EXPECT_EQ(team->players[2]->batterIndex, 3);
    EXPECT_EQ(team->players[2]->batterPosition, PlayerPosition::ePP_SS);
    EXPECT_EQ(team->startPitcher(), team->players[0]);
}

TEST_F(TeamFactoryTest, PracticeTeamOfAnEmptyRosterHasNoPlayers) {
    RosterManager::Inst().BuildRoster(1);
    // Roster 1 exists but is empty, so it gives a team; roster 2 was never built and gives null.
    auto team = TeamFactory::_Build_Practice_MyTeam(FieldType::Away, 1, 0);
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->players.empty());
    EXPECT_EQ(team->startPitcher(), nullptr);
    EXPECT_EQ(TeamFactory::_Build_Practice_MyTeam(FieldType::Away, 2, 0), nullptr);
}

TEST_F(TeamFactoryTest, ReadyMadeTeamMakesFreshCardsInTheRowSlots) {
    engine::LogCapture log;
    auto team = TeamFactory::_Build_Practice_AiTeam(FieldType::Home, 1, 1, "AI_Team");

    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->userCode, 999);
    EXPECT_EQ(team->teamName, "AI_Team");
    EXPECT_FALSE(team->myTeam);
    // Four rows but three cards: undefined player 99 is left out and the rest keep their order.
    ASSERT_EQ(team->players.size(), 3u);
    const PlayerBase& batter = *team->players[0];
    EXPECT_NE(&batter, Card(1).get());
    EXPECT_EQ(batter.level, 1);
    EXPECT_EQ(batter.batterIndex, 0);
    EXPECT_EQ(batter.batterPosition, PlayerPosition::ePP_1B);
    // A batter's pitching side stays unset, shown as -1 and Max.
    EXPECT_EQ(batter.pitcherIndex, -1);
    EXPECT_EQ(batter.pitcherPosition, PlayerPosition::Max);
    EXPECT_EQ(team->players[1]->pitcherIndex, 0);
    // A batter card on a pitcher's row stays in the team, logged.
    EXPECT_EQ(team->players[2]->playerTID(), 3);
    // The row's slot 2 becomes index 1 on the batting side, because the card's type decides and
    // not the row's position.
    EXPECT_EQ(team->players[2]->batterIndex, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TBL] BatterPosition Error : CurPositionePP_P"));
    // Starter 1 needs a pitcher at index 1, but that row gave a batter, so none is found. With
    // starter 0, as in the next test, player 2 is found.
    EXPECT_EQ(team->startPitcher(), nullptr);
}

TEST_F(TeamFactoryTest, BasicsTeamTakesTheGivenOwner) {
    auto team = TeamFactory::BuildTeam_Basics(1, 0, 101, FieldType::Home, "Tutorial", true);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->userCode, 101);
    EXPECT_EQ(team->teamName, "Tutorial");
    EXPECT_TRUE(team->myTeam);
    EXPECT_EQ(team->startPitcher(), team->players[1]);
    // No row belongs to team 5, so there is no team to build.
    EXPECT_EQ(TeamFactory::BuildTeam_Basics(5, 0, 101, FieldType::Home, "Tutorial", true), nullptr);
}

}  // namespace
