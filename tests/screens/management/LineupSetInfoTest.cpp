/*
 * Checks LineupSetInfo, the state behind the lineup screen: which card is selected, how a change
 * between two cards starts and ends, what the inventory lists and in which order, and how the
 * automatic lineup gives out positions. The tests build numbered cards through the fixture, with
 * batters counted from 1 and pitchers from 1001, then drive a LineupSetInfo and read its public
 * fields. Cards and rosters live in shared managers, so a test changes a card first and expects
 * the next query to see it. Settings and card flags that shape a result must be in place before
 * the call that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SettingsStore.h"
#include "foundation/GameSetting.h"
#include "model/Utility.h"
#include "screens/management/LineupSetInfo.h"
#include "tests/screens/management/LineupFixture.h"

namespace {

class LineupSetInfoTest : public LineupFixture {
  protected:
    // Loads the player data, builds cards from it and then initializes the rosters. A test may
    // call it again to start over: the wizard test goes from 20 batters and 9 pitchers down to 11
    // and 4 and relies on the surplus cards being gone.
    void Start(int batters, int pitchers) {
        LoadPlayers(batters, pitchers);
        BuildCards();
        RosterManager::Inst().Initialize();
    }
    // Keeps the order of the list, which the sorting test compares. Entries must not be null.
    static std::vector<int> Ids(const LineupSetInfo::Cards& cards) {
        std::vector<int> ids;
        for (const auto& c : cards) ids.push_back(c->playerTID());
        return ids;
    }
};

TEST_F(LineupSetInfoTest, TheWizardNeedsElevenBattersAndFourPitchers) {
    struct Case {
        int batters, pitchers;
        bool offered;
    };
    // The two refused cases miss one minimum by a single card while the other is met, so neither
    // count can make up for the other.
    for (Case c : {Case{10, 4, false}, Case{11, 3, false}, Case{11, 4, true}, Case{20, 9, true}}) {
        Start(c.batters, c.pitchers);
        EXPECT_EQ(LineupSetInfo().IsActiveAuto(), c.offered) << c.batters << " " << c.pitchers;
    }
    // Owned but not open still counts; not owned does not.
    Start(11, 4);
    Card(1)->openUnit.btOpen = 0;
    EXPECT_TRUE(LineupSetInfo().IsActiveAuto());
    // Exactly four pitchers were dealt, so losing one leaves three and the wizard is no longer
    // offered.
    Card(1001)->isHave = false;
    EXPECT_FALSE(LineupSetInfo().IsActiveAuto());
}

TEST_F(LineupSetInfoTest, TouchesSelectDeselectAndEndChangeMode) {
    Start(12, 3);
    StandardRoster(0);
    LineupSetInfo info;
    info.SetRosterNo(0);
    // Choosing a roster also selects a lineup card, here the lead-off.
    EXPECT_EQ(info.lineupPB, Card(1));

    info.SetPlayer(Card(10), SelectType::Inven);
    EXPECT_EQ(info.invenPB, Card(10));
    // A second touch on the selected card clears the selection.
    info.SetPlayer(Card(10), SelectType::Inven);
    EXPECT_EQ(info.invenPB, nullptr);

    // Nothing selected in the inventory: the change button leaves change mode off.
    info.SetChangeMode(SelectType::Inven);
    EXPECT_FALSE(info.isChange());

    info.SetPlayer(Card(4), SelectType::Lineup);
    info.SetChangeMode(SelectType::Lineup);
    ASSERT_TRUE(info.isChange());
    EXPECT_EQ(info.GetSelectPlayer(), Card(4));
    // The flag follows the type of the card the change starts from: a batter sets
    // isOpenP_PosGroup, a pitcher sets isOpenB_PosGroup.
    EXPECT_TRUE(info.changeInfo.isOpenP_PosGroup);
    EXPECT_FALSE(info.changeInfo.isOpenB_PosGroup);
    info.SetPlayer(Card(6), SelectType::Lineup);
    // The card touched second becomes the source, and the one the change started from is the
    // destination.
    EXPECT_EQ(info.changeInfo.srcTID(), 6);
    EXPECT_EQ(info.changeInfo.destTID(), 4);
    // Touching the player the change started from ends it.
    info.SetPlayer(Card(4), SelectType::Lineup);
    EXPECT_FALSE(info.isChange());
    EXPECT_EQ(info.changeInfo.srcPlayer, nullptr);

    info.SetPlayer(Card(1001), SelectType::Lineup);
    info.SetChangeMode(SelectType::Lineup);
    EXPECT_TRUE(info.changeInfo.isOpenB_PosGroup);
    // Pressing the change button again in change mode leaves it and resets the group flag.
    info.SetChangeMode(SelectType::Lineup);
    EXPECT_FALSE(info.isChange());
    EXPECT_FALSE(info.changeInfo.isOpenB_PosGroup);
}

TEST_F(LineupSetInfoTest, SubPlayersAreTheBenchAndTheSubPitcher) {
    Start(12, 3);
    StandardRoster(0);
    LineupSetInfo info;
    info.SetRosterNo(0);
    info.GetLineupBatterList();
    info.GetLineupPitcherList();
    // IsSubPlayer is static and is given only the card, so its answer cannot depend on the info
    // object directly. The two list calls above drop their results and matter only for what they
    // leave behind.
    EXPECT_TRUE(LineupChangeInfo::IsSubPlayer(Card(9).get()));
    EXPECT_TRUE(LineupChangeInfo::IsSubPlayer(Card(1002).get()));
    EXPECT_FALSE(LineupChangeInfo::IsSubPlayer(Card(1001).get()));
    EXPECT_FALSE(LineupChangeInfo::IsSubPlayer(Card(3).get()));
    EXPECT_FALSE(LineupChangeInfo::IsSubPlayer(nullptr));
}

TEST_F(LineupSetInfoTest, SwitchingToALineupWithoutALeadOffShowsItsFirstCardOrNone) {
    Start(12, 3);
    StandardRoster(0);
    Roster* other = RosterManager::Inst().BuildRoster(1);
    LineupSetInfo info;
    info.SetRosterNo(0);
    info.SetPlayer(Card(5), SelectType::Lineup);
    info.SetRosterNo(1);
    // Card 5 was selected in roster 0, but the selection is not carried over to a roster with no
    // cards.
    EXPECT_EQ(info.lineupPB, nullptr);
    other->ApplyLineup(3, PlayerPosition::ePP_SS, Card(11));
    // Filling a slot does not by itself renew the selection in this test; leaving roster 1 and
    // returning makes it be chosen again.
    info.SetRosterNo(0);
    info.SetRosterNo(1);
    EXPECT_EQ(info.lineupPB, Card(11));
    EXPECT_EQ(info.GetRosterStr(), Manage::Utility::GetString(900004));
    // Sets the number directly, without the selection work of SetRosterNo, to ask for the batters
    // of a roster this test never built. The answer is an empty list.
    info.rosterNo = 3;
    EXPECT_TRUE(info.GetLineupBatterList().empty());
}

TEST_F(LineupSetInfoTest, TheInventoryHoldsOpenCardsOutsideTheLineupThenTheNotOwned) {
    Start(14, 4);
    StandardRoster(0);
    Card(10)->openUnit.btOpen = 0;  // owned, not open: never listed
    Card(12)->isHave = false;
    Card(1003)->isHave = false;
    LineupSetInfo info;
    info.SetRosterNo(0);
    for (LineUpFilterType filter :
         {LineUpFilterType::None, LineUpFilterType::Rarity, LineUpFilterType::DeRarity,
          LineUpFilterType::Level, LineUpFilterType::Batter, LineUpFilterType::Pitcher}) {
        std::vector<int> ids = Ids(info.GetList(filter));
        // Of 18 cards, the lineup takes 1 to 9, 1001 and 1002, and card 10 is hidden, which leaves
        // 6. The assert also protects the split after the fourth entry below.
        ASSERT_EQ(ids.size(), 6u);
        // 11, 13, 14 and 1004 owned and open; 12 and 1003 not owned, after them whatever the order.
        std::vector<int> owned(ids.begin(), ids.begin() + 4), rest(ids.begin() + 4, ids.end());
        // The order inside each part depends on the filter, so both are sorted before comparing;
        // the split itself proves that owned cards come first.
        std::sort(owned.begin(), owned.end());
        std::sort(rest.begin(), rest.end());
        EXPECT_EQ(owned, (std::vector<int>{11, 13, 14, 1004}));
        EXPECT_EQ(rest, (std::vector<int>{12, 1003}));
    }
}

// 500 cards in every order: each order is the one its filter names, with the ties broken by
// level, tokens and id, so sorting twice gives the same list.
TEST_F(LineupSetInfoTest, FiveHundredCardsSortInEachOrder) {
    Start(400, 100);
    for (const auto& card : CardManager::Inst().GetPlayers()) {
        const int id = card->playerTID();
        // The different divisors mix the states. Card 11 is owned but not open and is hidden; card
        // 77 is neither, and stays listed as not owned.
        card->isHave = id % 7 != 0;
        card->openUnit.btOpen = id % 11 != 0 ? 1 : 0;
        card->level = id % 4 + 1;
        card->totalToken = id % 3;
    }
    LineupSetInfo info;
    auto grade = [](const PlayerBase& c) { return c.playerData->kind; };
    struct Case {
        LineUpFilterType filter;
        // Ascending orders negate their value. The Level filter returns a constant, so the
        // comparison falls through to the level that follows in the rank.
        std::function<int(const PlayerBase&)> key;  // larger first
    };
    const Case cases[] = {
        {LineUpFilterType::None, grade},
        {LineUpFilterType::Rarity, grade},
        {LineUpFilterType::DeRarity, [&](const PlayerBase& c) { return -grade(c); }},
        {LineUpFilterType::Level, [](const PlayerBase&) { return 0; }},
        {LineUpFilterType::Batter, [](const PlayerBase& c) { return c.isPitcher() ? 0 : 1; }},
        {LineUpFilterType::Pitcher, [](const PlayerBase& c) { return c.isPitcher() ? 1 : 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        const LineupSetInfo::Cards list = info.GetList(c.filter);
        // Owned cards not open are left out: 500 minus those.
        int hidden = 0;
        for (const auto& card : CardManager::Inst().GetPlayers()) hidden += card->isHave && !card->isOpen();
        ASSERT_EQ(static_cast<int>(list.size()), 500 - hidden);
        for (std::size_t i = 1; i < list.size(); ++i) {
            const PlayerBase& a = *list[i - 1];
            const PlayerBase& b = *list[i];
            // Tuples compare from left to right, so a later field counts only when the earlier
            // ones tie. Under Level, card 2 (level 3) precedes card 4 (level 1). Ids are unique,
            // so neighbours can never be equal and the check can be strict.
            const auto rank = [&](const PlayerBase& p) {
                return std::tuple{p.isOpen() ? 1 : 0, p.isHave ? 1 : 0, c.key(p), p.level,
                                  p.token(),          p.playerTID()};
            };
            ASSERT_GT(rank(a), rank(b)) << a.playerTID() << " before " << b.playerTID();
        }
        EXPECT_EQ(Ids(info.GetList(c.filter)), Ids(list));
        // GetList also remembers the filter it was given.
        EXPECT_EQ(info.filterType, c.filter);
    }
}

TEST_F(LineupSetInfoTest, TheStoredFilterIsTheFirstOrder) {
    Start(12, 3);
    // Must be stored before the LineupSetInfo is constructed, since construction reads the filter
    // and fills lstInven with it.
    GameSetting::UpdateSetting(SettingType::LineupFilter, static_cast<int>(LineUpFilterType::Pitcher), true);
    LineupSetInfo info;
    EXPECT_EQ(info.filterType, LineUpFilterType::Pitcher);
    ASSERT_FALSE(info.lstInven.empty());
    EXPECT_TRUE(info.lstInven.front()->isPitcher());
}

TEST_F(LineupSetInfoTest, AutoPositionsFillTheTablesPositionsByItsStats) {
    Start(12, 4);
    LoadAutoLineups();
    LineupSetInfo info;
    // Defence decides every turn: batter k has defence 10 * k, so the best left takes the next
    // position of the table's order C, SS, 2B, CF, 3B, RF, LF, 1B.
    for (int id = 1; id <= 9; ++id) {
        SetStat(id, PlayerStat::D_Defense, 10 * id);
        Card(id)->batterIndex = id - 1;
        // Card 9 has the highest defence, 90, but already holds the substitute position, so it
        // must be passed over. Max marks the others as still without a position.
        Card(id)->batterPosition = id == 9 ? PlayerPosition::ePP_SubB : PlayerPosition::Max;
        info.AddAutoLineup(Card(id));
    }
    info.AddAutoLineup(Card(1001));
    info.AddAutoLineup(Card(1002));
    info.SetAutoPosition();
    const PlayerPosition expected[] = {PlayerPosition::ePP_C,  PlayerPosition::ePP_SS, PlayerPosition::ePP_2B,
                                       PlayerPosition::ePP_CF, PlayerPosition::ePP_3B, PlayerPosition::ePP_RF,
                                       PlayerPosition::ePP_LF, PlayerPosition::ePP_1B};
    // Turn 0 gives C to card 8 with defence 80, and turn 7 leaves 1B for card 1 with 10.
    for (int turn = 0; turn < 8; ++turn) EXPECT_EQ(Card(8 - turn)->batterPosition, expected[turn]) << turn;
    EXPECT_EQ(Card(9)->batterPosition, PlayerPosition::ePP_SubB);
    EXPECT_EQ(info.step, 9);
    // Card 1 is served last but has batterIndex 0, and it ends up selected.
    EXPECT_EQ(info.lineupPB, Card(1));
}

TEST_F(LineupSetInfoTest, TheWizardsStatReadsRunningSpeedForSenseAndNothingOutsideTheStats) {
    Start(3, 1);
    SetStat(1, PlayerStat::R_Sense, 40);
    SetSpeed(1, 77);
    SetStat(1, PlayerStat::B_Power, 55);
    // The sense stat is 40, yet the running speed of 77 is returned.
    EXPECT_EQ(LineupSetInfo::GetCompare(*Card(1), static_cast<int>(PlayerStat::R_Sense)), 77);
    EXPECT_EQ(LineupSetInfo::GetCompare(*Card(1), static_cast<int>(PlayerStat::B_Power)), 55);
    // Indexes on both sides of the stat range give 0 instead of reading a stat.
    EXPECT_EQ(LineupSetInfo::GetCompare(*Card(1), -1), 0);
    EXPECT_EQ(LineupSetInfo::GetCompare(*Card(1), 9), 0);
    // Without a row only the id orders, highest first.
    EXPECT_TRUE(LineupSetInfo::GetCompareStatValue(*Card(3), *Card(1), 3, 1));
    // Swapping the cards must flip the answer, or the pair would have no definite order.
    EXPECT_FALSE(LineupSetInfo::GetCompareStatValue(*Card(1), *Card(3), 3, 1));
}

}  // namespace
