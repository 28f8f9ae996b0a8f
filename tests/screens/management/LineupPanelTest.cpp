#include <gtest/gtest.h>

#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/TimeSpan.h"
#include "foundation/GameSetting.h"
#include "model/UserInfo.h"
#include "screens/management/CharacterLockTip.h"
#include "screens/management/LineupCardItemUI.h"
#include "screens/management/LineupGroupUI.h"
#include "screens/management/LineupInvenGroupUI.h"
#include "screens/management/LineupItemUI.h"
#include "screens/management/LineupSetInfo.h"
#include "tables/PlayerLevelTBL.h"
#include "tables/StringTBL.h"
#include "tests/screens/management/LineupFixture.h"

namespace {

// The row and card rules of the lineup screen over a standard lineup: pitchers 1001 and 1002,
// batters 1 to 8 at C to RF and 9 on the bench; 10 to 12 and 1003 in the inventory.
class LineupPanelTest : public LineupFixture {
  protected:
    void SetUp() override {
        LoadPlayers(12, 3);
        BuildCards();
        RosterManager::Inst().Initialize();
        StandardRoster(0);
        info.SetRosterNo(0);
        info.GetLineupBatterList();
        info.GetLineupPitcherList();
    }
    void Change(int dest, int src, SelectType from = SelectType::Lineup) {
        info.SetPlayer(Card(dest), from);
        info.SetChangeMode(from);
        if (src) info.SetPlayer(Card(src), SelectType::Lineup);
    }
    std::vector<int> Rows(bool (*test)(const LineupSetInfo&, const PlayerBase*)) {
        std::vector<int> ids;
        for (int id : {1001, 1002, 1, 2, 3, 4, 5, 6, 7, 8, 9})
            if (test(info, Card(id).get())) ids.push_back(id);
        return ids;
    }
    LineupSetInfo info;
};

TEST_F(LineupPanelTest, APitcherChangeMasksEveryBatterRowAndABatterChangeThePitchers) {
    EXPECT_TRUE(Rows(LineupItemUI::IsActiveMask).empty());
    Change(1001, 0);
    EXPECT_EQ(Rows(LineupItemUI::IsActiveMask), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    info.SetChangeMode(SelectType::Lineup);
    Change(4, 0);
    EXPECT_EQ(Rows(LineupItemUI::IsActiveMask), (std::vector<int>{1001, 1002}));
}

TEST_F(LineupPanelTest, TheConfirmingButtonsAppearOnTheSecondPlayersRow) {
    info.SetPlayer(Card(3), SelectType::Lineup);
    EXPECT_EQ(Rows(LineupItemUI::IsChangeButton), (std::vector<int>{3}));
    EXPECT_TRUE(Rows(LineupItemUI::IsPlayerButton).empty());
    // Before the second player is chosen no row has a confirming button.
    Change(3, 0);
    EXPECT_TRUE(Rows(LineupItemUI::IsPlayerButton).empty());
    info.SetPlayer(Card(6), SelectType::Lineup);
    EXPECT_EQ(Rows(LineupItemUI::IsPlayerButton), (std::vector<int>{6}));
    EXPECT_EQ(Rows(LineupItemUI::IsPositionButton), (std::vector<int>{6}));
    EXPECT_EQ(Rows(LineupItemUI::IsChangeButton), (std::vector<int>{3}));
    EXPECT_EQ(Rows(LineupItemUI::IsPlay), (std::vector<int>{3, 6}));
    // With the bench batter: the swap, not the position.
    info.SetPlayer(Card(9), SelectType::Lineup);
    EXPECT_EQ(Rows(LineupItemUI::IsPlayerButton), (std::vector<int>{9}));
    EXPECT_TRUE(Rows(LineupItemUI::IsPositionButton).empty());
}

TEST_F(LineupPanelTest, AChangeFromTheInventoryNeverOffersThePosition) {
    Change(1003, 1001, SelectType::Inven);
    EXPECT_EQ(Rows(LineupItemUI::IsPlayerButton), (std::vector<int>{1001}));
    EXPECT_TRUE(Rows(LineupItemUI::IsPositionButton).empty());
    EXPECT_TRUE(Rows(LineupItemUI::IsChangeButton).empty());
    // Every inventory card but the incoming one is masked and shows no button.
    for (int id : {10, 11, 12}) {
        EXPECT_TRUE(LineupCardItemUI::IsMask(info, Card(id).get()));
        EXPECT_FALSE(LineupCardItemUI::IsButton(info, Card(id).get()));
    }
    EXPECT_FALSE(LineupCardItemUI::IsMask(info, Card(1003).get()));
    EXPECT_FALSE(LineupCardItemUI::IsButton(info, Card(1003).get()));
    EXPECT_EQ(LineupCardItemUI::GetSelected(info, Card(1003).get()), std::pair(true, ChangeCardType::Dest));
}

TEST_F(LineupPanelTest, OnlyTheSelectedOwnedOpenCardOffersViewAndChange) {
    info.SetPlayer(Card(10), SelectType::Inven);
    EXPECT_TRUE(LineupCardItemUI::IsButton(info, Card(10).get()));
    EXPECT_FALSE(LineupCardItemUI::IsButton(info, Card(11).get()));
    EXPECT_EQ(LineupCardItemUI::GetSelected(info, Card(10).get()), std::pair(true, ChangeCardType::Src));
    EXPECT_FALSE(LineupCardItemUI::GetSelected(info, Card(11).get()).first);
    Card(10)->isHave = false;
    EXPECT_FALSE(LineupCardItemUI::IsButton(info, Card(10).get()));
}

TEST_F(LineupPanelTest, TheFilterButtonCyclesTheFiveOrders) {
    LineUpFilterType filter = LineUpFilterType::Rarity;
    std::vector<LineUpFilterType> seen;
    for (int press = 0; press < 5; ++press) seen.push_back(filter = LineupInvenGroupUI::NextFilter(filter));
    EXPECT_EQ(seen, (std::vector<LineUpFilterType>{LineUpFilterType::DeRarity, LineUpFilterType::Level,
                                                   LineUpFilterType::Batter, LineUpFilterType::Pitcher,
                                                   LineUpFilterType::Rarity}));
    EXPECT_EQ(LineupInvenGroupUI::NextFilter(LineUpFilterType::None), LineUpFilterType::Rarity);
    EXPECT_EQ(LineupInvenGroupUI::GetFilterLabel(LineUpFilterType::Rarity), 901048);
    EXPECT_EQ(LineupInvenGroupUI::GetFilterLabel(LineUpFilterType::Pitcher), 901052);
    EXPECT_EQ(LineupInvenGroupUI::GetFilterLabel(LineUpFilterType::None), 901050);
}

TEST_F(LineupPanelTest, TheSummaryCountsPlayersByGrade) {
    // Grades are id % 5 + 1: two grade-3 players (2 and 7) and one grade-5 (4).
    LineupGroupUI::PositionGroup group;
    group.Apply({Card(2), Card(7), Card(4)});
    const int expected[] = {0, 0, 2, 0, 1};
    for (int grade = 1; grade <= 5; ++grade)
        EXPECT_EQ(group.GetGradeCount(grade), expected[grade - 1]) << grade;
    // Ordered by position: 2 at 1B, 4 at 3B, 7 at CF.
    EXPECT_EQ(group.lstBase.front(), Card(2));
    EXPECT_EQ(group.lstBase.back(), Card(7));
}

// The level-up price of a row's player may be in any money the account keeps.
TEST_F(LineupPanelTest, ARowReadsTheMoneyOfTheLevelUpsOwnKind) {
    engine::Resources::AddText("TBL/KQ/PlayerLevel", "1,1,m,10,2,30,0,0,0,0,0,0\n2,1,m,10,1,5,0,0,0,0,0,0\n");
    ASSERT_TRUE(PlayerLevelTBL::Inst().Initialize());
    Card(1)->SetLevel(1);
    Card(2)->SetLevel(1);
    UserInfo& user = UserInfo::Inst();
    user.SetMoney(MoneyType::CCoin, 25);
    user.SetMoney(MoneyType::Cash, 7);
    auto* row = engine::GameObject::Create("Row")->AddComponent<LineupItemUI>();
    EXPECT_EQ(row->GetUserMoney(), 0);
    row->playerBase = Card(1);
    EXPECT_EQ(row->GetUserMoney(), 25);
    row->playerBase = Card(2);
    EXPECT_EQ(row->GetUserMoney(), 7);
    user.SetMoney(MoneyType::CCoin, 0);
    user.SetMoney(MoneyType::Cash, 0);
    PlayerLevelTBL::Inst().Destroy();
}

}  // namespace

namespace {

// The lock tooltip of an inventory card, for a player that opens at a time, by a value, or never.
TEST(CharacterLockTipTest, TheTextTellsWhenOrHowThePlayerOpensAndTheColumnPicksTheSide) {
    GameSetting::Initialize();
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    // A load over rows already there fails on their keys: the table is read afresh and left empty,
    // whatever ran before, as a repeated run meets this test again.
    StringTBL::Inst().Destroy();
    struct Unload {
        ~Unload() { StringTBL::Inst().Destroy(); }
    } unload;
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    auto data = std::make_shared<PlayerData>();
    data->TID = 77;
    data->open_type = 2;
    PlayerBase card(data);
    card.openUnit.seconds = 3600;
    // "Opens on 2027-01-01 07:00." an hour from now.
    auto expected = [] {
        const engine::DateTime open = engine::DeviceClock::Now() + engine::TimeSpan::FromSeconds(3600);
        return "Opens on " + open.ToString("yyyy-MM-dd HH") + ":00.";
    };
    const std::string before = expected();
    const std::string text = CharacterLockTip::GetLockText(card);
    EXPECT_TRUE(text == before || text == expected()) << text;
    data->open_type = 1;
    data->open_value = 30;
    EXPECT_EQ(CharacterLockTip::GetLockText(card), "Opens at 30.");
    data->open_type = 0;
    EXPECT_EQ(CharacterLockTip::GetLockText(card), "");
    for (int column : {0, 1}) EXPECT_EQ(CharacterLockTip::GetPivot(column), ToolTipUI::AlignType::UpRight);
    for (int column : {2, 3}) EXPECT_EQ(CharacterLockTip::GetPivot(column), ToolTipUI::AlignType::UpLeft);
}

}  // namespace
