/*
 * Checks how a side is made up from a list of cards and how it changes during a match: slots and
 * positions, the batting order, the pitch tally and substitutions, and how a manager keeps the
 * teams. Most tests make cards with a slot and a position, wrap them in a TeamInfo and pass that
 * to Team::Initialize, which builds the batters, the pitchers and the lookup by position. A
 * substitution has to keep those in step, so the tests read both the slot and GetDefender
 * afterwards. Calls such as ChangePlayer name players by card id, not by slot.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "foundation/AssetLoader.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/characters/TeamManager.h"
#include "model/PlayerBase.h"
#include "tables/DefaultCommonTBL.h"
#include "tests/model/CardFixture.h"

namespace {

using Match::Team;
using Match::TeamInfo;
using P = PlayerPosition;

// The map starts empty and a kind gets its entry with its first pitch, so two sliders and one
// fastball leave two entries, with counts 2 and 1.
TEST(TeamTest, PitchKindsAreCountedFromTheirFirstPitch) {
    Match::Team team;
    EXPECT_TRUE(team.dicPitchKindAnalysis.empty());
    team.AddPitchKind(KindType::_SLD);
    team.AddPitchKind(KindType::_4FB);
    team.AddPitchKind(KindType::_SLD);
    ASSERT_EQ(team.dicPitchKindAnalysis.size(), 2u);
    EXPECT_EQ(team.dicPitchKindAnalysis.at(KindType::_SLD).count, 2);
    EXPECT_EQ(team.dicPitchKindAnalysis.at(KindType::_SLD).kindType, KindType::_SLD);
    EXPECT_EQ(team.dicPitchKindAnalysis.at(KindType::_4FB).count, 1);
}

// Card ids matter in the lookups: every card from Batter has id 1 and every one from Pitcher id 2,
// so two batters made here share an id. Tests that need to tell a player apart make a card with id
// 3.
class TeamSideTest : public CardFixture {
  protected:
    static std::shared_ptr<PlayerBase> Batter(int slot, P position) {
        auto card = std::make_shared<PlayerBase>(1);
        card->batterIndex = slot;
        card->batterPosition = position;
        return card;
    }
    // Slot 0 is the starting pitcher's position; a card for another slot is a substitute pitcher.
    static std::shared_ptr<PlayerBase> Pitcher(int slot) {
        auto card = std::make_shared<PlayerBase>(2);
        card->pitcherIndex = slot;
        card->pitcherPosition = slot == 0 ? P::ePP_P : P::ePP_SubP;
        return card;
    }
    // The starter is an index into the pitcher slots, not a card id.
    static std::shared_ptr<TeamInfo> Info(TeamInfo::Cards cards, int starter = 0) {
        auto info = std::make_shared<TeamInfo>();
        info->fieldType = FieldType::Home;
        info->userCode = 5;
        info->starter = starter;
        info->players = std::move(cards);
        return info;
    }
};

// The slot comes from the card and not from its place in the list: the third entry lands in
// batters[8], and the null entry is skipped. FindBatter(2) finds nothing because card 2 is a
// pitcher.
TEST_F(TeamSideTest, PlayersArePlacedByTheirSlotsAndTheStarterStandsAtThePitchersPosition) {
    Team team;
    ASSERT_TRUE(team.Initialize(
        Info({Batter(0, P::ePP_C), nullptr, Batter(8, P::ePP_SubB), Pitcher(0), Pitcher(1)})));
    EXPECT_EQ(team.userCode, 5);
    EXPECT_EQ(team.controlType, ControlType::Player);
    EXPECT_EQ(team.matchPlayerState, MatchPlayerStatus::Init);
    ASSERT_NE(team.batters[0], nullptr);
    EXPECT_EQ(team.catcher(), team.batters[0]);
    EXPECT_TRUE(team.batters[0]->isHomeTeam);
    EXPECT_EQ(team.pitcher(), team.pitchers[0]);
    EXPECT_NE(team.pitchers[1], nullptr);
    EXPECT_EQ(team.FindSubPitcher(), team.pitchers[1]);
    EXPECT_EQ(team.FindSubBatter(), team.batters[8]);
    EXPECT_EQ(team.GetDefender(P::ePP_SubB), team.batters[8]);
    EXPECT_EQ(team.FindPlayer(2), team.pitchers[0]);
    EXPECT_EQ(team.FindBatter(2), nullptr);
    EXPECT_EQ(team.curBatter(), team.batters[0]);
}

// The starter index is taken literally. With only slot 1 filled and a starter of 0 the mound stays
// empty; the second pitcher does not move up.
TEST_F(TeamSideTest, ASecondPitcherIsOnlyInTheSecondSlotAndAStarterOfOneTakesTheMound) {
    Team team;
    team.Initialize(Info({Pitcher(0), Pitcher(1)}, 1));
    EXPECT_EQ(team.pitcher(), team.pitchers[1]);
    Team other;
    other.Initialize(Info({Pitcher(1)}, 0));
    EXPECT_NE(other.pitchers[1], nullptr);
    EXPECT_EQ(other.pitcher(), nullptr);
}

// Both shortstops keep their batting slots; only the lookup by position has room for one, and the
// later card replaces the earlier with one log line.
TEST_F(TeamSideTest, APositionNamedTwiceKeepsTheLaterCardAndSaysSo) {
    Team team;
    engine::LogCapture log;
    team.Initialize(Info({Batter(0, P::ePP_SS), Batter(1, P::ePP_SS)}));
    EXPECT_EQ(team.GetDefender(P::ePP_SS), team.batters[1]);
    EXPECT_EQ(log.Count("[Team] Exist Position : ePP_SS"), 1);
}

// The order runs over slots 0 to 7, so the eighth increment returns to 0 and slot 8, the
// substitute, is not reached. Setting 8 or -1 leaves it at 0 as well. No cards are needed for
// this.
TEST_F(TeamSideTest, TheBattingOrderWrapsAndTheSubstituteBatterNeverComesUp) {
    Team team;
    team.Initialize(Info({}));
    for (int i = 0; i < 7; ++i) team.IncBattingOrder();
    EXPECT_EQ(team.curBattingOrder, 7);
    team.IncBattingOrder();
    EXPECT_EQ(team.curBattingOrder, 0);
    team.SetBattingOrder(8);
    EXPECT_EQ(team.curBattingOrder, 0);
    team.SetBattingOrder(-1);
    EXPECT_EQ(team.curBattingOrder, 0);
    team.SetBattingOrder(5);
    EXPECT_EQ(team.curBattingOrder, 5);
}

// A pitch counts only if the grid exists, its kind is not None and it falls in a cell. One that
// fails a condition is left out of both tallies: cell 12 is hit twice but holds 1, and the slider
// at height 30 leaves that kind's count at 1.
TEST_F(TeamSideTest, ThePitchTallyCountsOnlyOnceTheGridIsBuilt) {
    std::string common = "100\n10\n0\n0.5\n0.6\n0.45\n";
    for (int i = 6; i < 23; ++i) common += "0\n";
    // Has to come before the load, or the cached table would be used in place of this text.
    AssetLoader::UnLoadResc();  // the fixture's zero zone is cached
    Load<DefaultCommonTBL>("TBL/Machanism/DefaultCommon", common);
    Team team;
    team.IncPitchAnalysisData({0.0f, 0.75f}, KindType::_4FB);
    EXPECT_TRUE(team.dicPitchKindAnalysis.empty());
    team.RefreshPitchAnalysisZone();
    team.IncPitchAnalysisData({0.0f, 0.75f}, KindType::None);
    team.IncPitchAnalysisData({0.0f, 0.75f}, KindType::_4FB);  // the middle of the zone: cell 12
    team.IncPitchAnalysisData({-5.0f, 8.0f}, KindType::_SLD);  // far up and left: the corner cell 0
    team.IncPitchAnalysisData({0.0f, 30.0f}, KindType::_SLD);  // beyond every cell
    EXPECT_EQ(team.pitchAnalysis[12], 1);
    EXPECT_EQ(team.pitchAnalysis[0], 1);
    EXPECT_EQ(team.dicPitchKindAnalysis.at(KindType::_SLD).count, 1);
    EXPECT_EQ(team.dicPitchKindAnalysis.at(KindType::_4FB).count, 1);
}

// The new card brings no slot of its own and takes over slot 0 and centre field from the batter it
// replaces, so the list still has two cards. A null card changes nothing.
TEST_F(TeamSideTest, APracticeCardTakesOverTheFirstSlotOfItsKind) {
    TeamInfo info;
    info.players = {Batter(0, P::ePP_CF), Pitcher(0)};
    auto card = std::make_shared<PlayerBase>(3);
    info.SetPlayer(card);
    EXPECT_EQ(card->batterIndex, 0);
    EXPECT_EQ(card->batterPosition, P::ePP_CF);
    EXPECT_EQ(info.GetLineupBatter(0), card);
    EXPECT_EQ(info.players.size(), 2u);
    info.SetPlayer(std::shared_ptr<PlayerBase>());
    EXPECT_EQ(info.players.size(), 2u);
    EXPECT_EQ(info.FindPlayer(2), info.startPitcher());
}

// Cards are named outgoing first, incoming second. Id 1 fits slots 0 and 2, and the search stops
// at slot 0, so card 3 becomes the catcher there while the outgoing side ends in slot 8 as
// substitute. The player in slot 2 must be the very same object as before.
TEST_F(TeamSideTest, ASubstituteBatterTakesTheSlotAndThePositionOfTheOutgoingPlayer) {
    auto starter = Batter(2, P::ePP_SS);
    auto bench = std::make_shared<PlayerBase>(3);
    bench->batterIndex = 8;
    bench->batterPosition = P::ePP_SubB;
    Team team;
    team.Initialize(Info({Batter(0, P::ePP_C), starter, bench, Pitcher(0)}));
    Match::Player* out = team.batters[2];
    Match::Player* in = team.batters[8];
    EXPECT_TRUE(team.ChangePlayer(1, 3));  // both card 1 batters: the first found goes out
    EXPECT_EQ(team.FindSubBatter(), team.batters[8]);
    EXPECT_NE(team.batters[8], in);
    ASSERT_EQ(team.batters[0]->playerTID(), 3);
    EXPECT_EQ(team.GetDefender(P::ePP_C)->playerTID(), 3);
    EXPECT_EQ(team.batters[0]->batterPos(), P::ePP_C);
    EXPECT_EQ(team.batters[8]->batterPos(), P::ePP_SubB);
    EXPECT_EQ(team.batters[2], out);
}

// Three refusals: the outgoing card is the substitute, the incoming id is unknown, and both ids
// are the same. Each returns false, and slot 0 and the catcher are then found as they were.
TEST_F(TeamSideTest, AnOutgoingSubstituteOrTheSamePlaceIsRefusedAndChangesNothing) {
    auto bench = std::make_shared<PlayerBase>(3);
    bench->batterIndex = 8;
    bench->batterPosition = P::ePP_SubB;
    Team team;
    team.Initialize(Info({Batter(0, P::ePP_C), bench, Pitcher(0)}));
    engine::LogCapture log;
    EXPECT_FALSE(team.ChangePlayer(3, 1));
    EXPECT_EQ(log.Count("out는 후보여서는 안됨!! in이 후보여야함!!"), 1);
    EXPECT_FALSE(team.ChangePlayer(1, 99));
    EXPECT_FALSE(team.ChangePlayer(1, 1));
    EXPECT_EQ(team.batters[0]->playerTID(), 1);
    EXPECT_EQ(team.GetDefender(P::ePP_C), team.batters[0]);
}

// With neither player on the bench the batting slots stay put. Card 1 still bats first but now
// plays left field, and card 3 catches.
TEST_F(TeamSideTest, TwoLineupFieldersOnlyExchangePositions) {
    auto left = std::make_shared<PlayerBase>(3);
    left->batterIndex = 1;
    left->batterPosition = P::ePP_LF;
    Team team;
    team.Initialize(Info({Batter(0, P::ePP_C), left, Pitcher(0)}));
    EXPECT_TRUE(team.ChangePlayer(1, 3));
    EXPECT_EQ(team.GetDefender(P::ePP_C)->playerTID(), 3);
    EXPECT_EQ(team.GetDefender(P::ePP_LF)->playerTID(), 1);
    EXPECT_EQ(team.batters[0]->playerTID(), 1);  // the batting order stays
    EXPECT_EQ(team.batters[0]->batterIdx(), 0);
    EXPECT_EQ(team.batters[0]->batterPos(), P::ePP_LF);
}

// The incoming card was not in the list given to Initialize. Its player takes over slot, position
// and home side from the outgoing one, and a null card is refused.
TEST_F(TeamSideTest, APracticeCardComesInFromOutsideTheSide) {
    Team team;
    team.Initialize(Info({Batter(0, P::ePP_C), Pitcher(0)}));
    auto card = std::make_shared<PlayerBase>(3);
    EXPECT_TRUE(team.PracticeChangePlayer(1, card));
    ASSERT_EQ(team.batters[0]->playerBase, card);
    EXPECT_TRUE(team.batters[0]->isHomeTeam);
    EXPECT_EQ(team.GetDefender(P::ePP_C), team.batters[0]);
    EXPECT_FALSE(team.PracticeChangePlayer(1, nullptr));
}

// Teams are keyed by user code. Adding code 1 again removes the earlier record and appends the new
// one, which is why it is found at index 1, behind the home team. A null team is ignored, and
// Initialize empties the list.
TEST(TeamManagerTest, OneRecordPerUserInTheOrderAdded) {
    Match::TeamManager manager;
    auto away = std::make_shared<TeamInfo>();
    away->userCode = 1;
    auto home = std::make_shared<TeamInfo>();
    home->userCode = 2;
    home->fieldType = FieldType::Home;
    home->myTeam = true;
    manager.AddTeam(away);
    manager.AddTeam(home);
    manager.AddTeam(nullptr);
    auto again = std::make_shared<TeamInfo>();
    again->userCode = 1;
    manager.AddTeam(again);
    ASSERT_EQ(manager.gameTeams.size(), 2u);
    EXPECT_EQ(manager.gameTeams[1], again);
    EXPECT_EQ(manager.awayTeam(), again);
    EXPECT_EQ(manager.homeTeam(), home);
    EXPECT_EQ(manager.GetUserTeam(), home);
    EXPECT_EQ(manager.GetTeam(2), home);
    manager.RemoveTeam(2);
    EXPECT_EQ(manager.homeTeam(), nullptr);
    EXPECT_TRUE(manager.Initialize());
    EXPECT_TRUE(manager.gameTeams.empty());
}

}  // namespace
