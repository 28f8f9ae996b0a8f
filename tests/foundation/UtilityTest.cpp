/*
 * Checks the static helpers of Manage::Utility, from texts, numbers and times to name rules,
 * level-up conditions and card orders. The fixture loads small comma-separated tables, and many
 * expected strings come straight from their rows, so a changed row needs its expectations changed
 * too. Language, money and inventory are reached through static or shared objects, so tests set
 * the values they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "foundation/GameSetting.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/AppString.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StringTBL.h"
#include "tests/model/CardFixture.h"
#include "tests/support/World.h"

using Manage::Utility;

namespace {

// Korean texts in the first column, English in the second.
constexpr const char* kStrings =
    "900041,선발,Starter,,,\n"
    "900042,1번,No.1,,,\n"
    "900810,접속 중,Online,,,\n"
    "900811,경기 중,Playing,,,\n"
    "900812,방금,Just now,,,\n"
    "900813,{0}분 전,{0}m ago,,,\n"
    "900814,{0}시간 전,{0}h ago,,,\n"
    "900815,{0}일 전,{0}d ago,,,\n"
    "900816,오래 전,Long ago,,,\n"
    "900964,{0}시간,{0}h,,,\n"
    "900965,{0}분,{0}m,,,\n"
    "900966,{0}일,{0}d,,,\n"
    "900967,{0}초,{0}s,,,\n"
    "911820,올스타,All-Star,,,\n"
    "500,포수,Catcher,,,\n"
    "501,C,C,,,\n"
    "95,공원,Park,,,\n"
    "600,{0} 그리고 {1},{0} and {1},,,\n"
    "601,{0 깨짐,{0 broken,,,\n";

class UtilityTest : public CardFixture {
  protected:
    void SetUp() override {
        CardFixture::SetUp();
        Load<StringTBL>("TBL/Machanism/String", kStrings);
        // AppString gets an empty table, which has to be registered before Initialize.
        engine::Resources::AddText("AppStringTBL", "");
        AppString::Initialize();
        // Rows 2 and 12 carry the same two text ids, so a different name for Max comes from the
        // code and not from the table. ePP_1B has no row on purpose of the null case below.
        Load<PlayerDefinePositionTBL>("TBL/KQ/PlayerDefinePosition", "2,C,500,501\n12,Max,500,501\n");
        Load<StadiumTBL>(
            "TBL/KQ/Stadium",
            "5,Park 5,Region,95,Park,Icon,30000,100,122,99.5,100,1,PK,1,0,F,Fi,D,T,Day,Night,6\n");
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    }
    void TearDown() override {
        // The language is static state that outlives the fixture, so Korean is put back after each
        // test.
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::KOR));
        AppString::Destroy();
        CardFixture::TearDown();
    }
    static std::shared_ptr<PlayerBase> Card(int tid) { return std::make_shared<PlayerBase>(tid); }

    // As a member it is created before SetUp and destroyed after TearDown, so it covers the whole
    // run of a test.
    testsupport::TempDataDir dataDir_;
};

TEST_F(UtilityTest, TextsComeInTheChosenLanguage) {
    EXPECT_EQ(Utility::GetString(900812), "Just now");
    // The second argument picks the language for this call alone: 0 reads the Korean column
    // although English is set.
    EXPECT_EQ(Utility::GetString(900812, 0), "방금");
    EXPECT_EQ(Utility::GetStringFormat(600, 3, "x"), "3 and x");
    EXPECT_EQ(Utility::GetStadiumName(5), "Park");
    EXPECT_EQ(Utility::GetStadiumName(6), "");
}

TEST_F(UtilityTest, ABrokenFormatIsLoggedAndShownAsItStands) {
    engine::LogCapture log;
    // The brace is never closed, so formatting fails; the caller gets the raw text without the
    // argument, and the failure goes to the log.
    EXPECT_EQ(Utility::GetStringFormat(601, 1), "{0 broken");
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(UtilityTest, NumbersAndIcons) {
    const std::pair<long long, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1200000, "1,200,000"}, {-1234, "-1,234"}};
    for (const auto& [n, text] : numbers) EXPECT_EQ(Utility::GetNumberString(n), text) << n;
    // Halves go away from zero: 2.5 gives 3 and -0.5 gives -1, where rounding to even would give 2
    // and 0.
    const std::pair<double, int> rounds[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {-0.5, -1}};
    for (const auto& [d, i] : rounds) EXPECT_EQ(Utility::RoundToInt(d), i) << d;
    EXPECT_EQ(Utility::FindMoneyIconString(static_cast<int>(MoneyType::Gold)), "ICON_G_001");
    EXPECT_EQ(Utility::FindMoneyIconString(static_cast<int>(MoneyType::Cash)), "ICON_G_002");
    EXPECT_EQ(Utility::GetSkillIcon(""), nullptr);
}

TEST_F(UtilityTest, FilterGivesNullForNoListAndForNoMatch) {
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(Utility::Filter<int>(nullptr, [](int) { return true; }), std::nullopt);
    // A list without a match gives null, the same as no list, and not an empty vector; callers
    // have to test the optional before using it.
    EXPECT_EQ(Utility::Filter<int>(&list, [](int v) { return v > 9; }), std::nullopt);
    EXPECT_EQ(Utility::Filter<int>(&list, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
}

TEST_F(UtilityTest, NamesOfPositionsAndSlots) {
    EXPECT_TRUE(Utility::IsFormationIgnorePosition(PlayerPosition::Max));
    EXPECT_FALSE(Utility::IsFormationIgnorePosition(PlayerPosition::None));
    EXPECT_FALSE(Utility::IsFormationIgnorePosition(static_cast<PlayerPosition>(-1)));
    EXPECT_EQ(Utility::GetPositionName(PlayerPosition::ePP_C), "Catcher");
    EXPECT_EQ(Utility::GetPositionNameENG(PlayerPosition::ePP_C), "C");
    // Max is treated apart: it takes the first text id, 500, where ePP_C takes the second, 501.
    EXPECT_EQ(Utility::GetPositionNameENG(PlayerPosition::Max), "Catcher");
    EXPECT_EQ(Utility::GetPositionName(PlayerPosition::ePP_1B), std::nullopt);
    // Slots count from 0, so slot 0 reads "No.1". Slot 10 is the last one with a name, and numbers
    // on either side of the range give "--".
    const std::pair<int, const char*> slots[] = {{0, "No.1"}, {10, "Starter"}, {11, "--"}, {-1, "--"}};
    for (const auto& [slot, text] : slots)
        EXPECT_EQ(Utility::GetLineupPositionPitcherName(slot), text) << slot;
    EXPECT_EQ(Utility::GetAllStarPositionPitcherName(0), "All-Star");
    EXPECT_EQ(Utility::GetAllStarPositionPitcherName(11), "--");
    EXPECT_EQ(Utility::GetPitchTypeString(0), "");
    EXPECT_EQ(Utility::GetPitchTypeString(9999), "");
    EXPECT_EQ(Utility::GetItemData(0), nullptr);
}

TEST_F(UtilityTest, ConnectStateBoundsAreExclusive) {
    // States 2 and 1 have a text of their own even at 0 seconds; state 0 goes by the time. A bound
    // still belongs to the smaller unit: 60 is "Just now" and 61 is 61 / 60 = 1 minute, while
    // 2592000 is exactly 30 days and one second more is "Long ago".
    const std::tuple<int, int, const char*> cases[] = {
        {2, 0, "Playing"},   {1, 0, "Online"},     {0, 60, "Just now"},     {0, 61, "1m ago"},
        {0, 3601, "1h ago"}, {0, 86401, "1d ago"}, {0, 2592000, "30d ago"}, {0, 2592001, "Long ago"}};
    for (const auto& [state, sec, text] : cases)
        EXPECT_EQ(Utility::GetUserConnectState(state, sec), text) << state << " " << sec;
}

TEST_F(UtilityTest, RemainingTimeShowsTheTwoLargestParts) {
    // Smaller parts are dropped, not rounded: 27 hours 20 minutes show as "1d 3h". A second part
    // of zero is still written, so 3605 seconds give "1h 0m". Below a minute one part remains, and
    // a negative time gives an empty text.
    const std::pair<int, const char*> cases[] = {{(24 + 3) * 3600 + 20 * 60, "1d 3h"},
                                                 {3600 + 5, "1h 0m"},
                                                 {125, "2m 5s"},
                                                 {59, "59s"},
                                                 {0, "0s"},
                                                 {-2, ""}};
    for (const auto& [seconds, text] : cases) {
        ExpireTimer timer;
        // The texts are compared to the second, so the clock must not move on between Active and
        // ToTime.
        timer.Active(seconds);
        EXPECT_EQ(Utility::ToTime(timer), text) << seconds;
        EXPECT_EQ(Utility::ToPastTime(seconds), text) << seconds;
    }
}

TEST_F(UtilityTest, NameChecks) {
    // Codes by case: 1 for an empty name, 2 for a single syllable, 5 for eight syllables, 4 for
    // Latin letters, and 3 for punctuation, lone Korean letters or a space. Seven syllables still
    // pass with 0.
    const std::pair<const char*, int> names[] = {
        {"", 1},    {"가", 2},    {"가나다라마바사", 0}, {"가나다라마바사아", 5},
        {"abc", 4}, {"가나!", 3}, {"ㄱㄴ", 3},           {"가 나", 3}};
    for (const auto& [name, code] : names) EXPECT_EQ(Utility::OnCheckName(name), code) << name;
    // A Korean syllable counts 2, a Latin letter or digit 1 and a space nothing: "ab가1" is 1 + 1 +
    // 2 + 1 = 5.
    const std::pair<const char*, int> lengths[] = {{"ab가1", 5}, {"a b", 2}, {"", 0}, {"ㄱ!", 2}};
    for (const auto& [text, length] : lengths) EXPECT_EQ(Utility::GetTextLength(text), length) << text;
    EXPECT_EQ(Utility::IsCheckTextLength("ab", 3, 5), -1);
    // The limits apply to that weighted length, not to the number of characters: three syllables
    // are 6 and exceed 5, while two are 4 and fit.
    EXPECT_EQ(Utility::IsCheckTextLength("가나다", 3, 5), 1);
    EXPECT_EQ(Utility::IsCheckTextLength("가나", 3, 5), 0);
    EXPECT_TRUE(Utility::IsKorean(""));
    // One digit anywhere is enough; the text need not consist of digits.
    EXPECT_TRUE(Utility::IsNumberString("ab1"));
    EXPECT_FALSE(Utility::IsNumberString("abc"));
}

TEST_F(UtilityTest, AverageDropsTheFraction) {
    std::vector<std::shared_ptr<PlayerBase>> cards{Card(1), Card(1), Card(1)};
    const int stats[] = {50, 60, 60};
    for (int i = 0; i < 3; ++i) cards[i]->baseStatus()->Set(PlayerDetailStat::B_Power, stats[i]);
    // The sum 170 divided by 3 is 56.67, cut to 56. An empty list gives 0 and must not reach the
    // division.
    EXPECT_EQ(Utility::GetAVGOverall(cards, PlayerDetailStat::B_Power), 56);
    EXPECT_EQ(Utility::GetAVGOverall({}, PlayerDetailStat::B_Power), 0);
}

TEST_F(UtilityTest, LevelUpNeedsTokensThenMoneyAndItemsUnlessForced) {
    auto card = Card(1);  // level 1 asks 10 tokens, 500 gold and two of item 801
    card->totalToken = 10;
    UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
    EXPECT_FALSE(Utility::IsLevelup(card.get(), false));
    // Forcing skips the money and item conditions, but not the tokens: with 9 of the 10 tokens the
    // forced call below fails too.
    EXPECT_TRUE(Utility::IsLevelup(card.get(), true));
    InvenManager::Inst().Add(801, 2);
    EXPECT_TRUE(Utility::IsLevelup(card.get(), false));
    UserInfo::Inst().SetMoney(MoneyType::Gold, 499);
    EXPECT_FALSE(Utility::IsLevelup(card.get(), false));
    card->totalToken = 9;
    EXPECT_FALSE(Utility::IsLevelup(card.get(), true));
    // At level 3 neither 100 tokens nor forcing helps.
    card->SetLevel(3);
    card->totalToken = 100;
    EXPECT_FALSE(Utility::IsLevelup(card.get(), true));
    EXPECT_FALSE(Utility::GetItemCount(nullptr));
}

TEST_F(UtilityTest, MoneyOtherThanGoldAndCashOnlyAffordsNothing) {
    UserInfo::Inst().SetMoney(MoneyType::Cash, 5);
    // A price equal to the balance can be paid.
    EXPECT_TRUE(Utility::CheckUserMoney(MoneyType::Cash, 5));
    EXPECT_FALSE(Utility::CheckUserMoney(MoneyType::Cash, 6));
    EXPECT_TRUE(Utility::CheckUserMoney(MoneyType::CCoin, 0));
    EXPECT_FALSE(Utility::CheckUserMoney(MoneyType::CCoin, 1));
}

TEST_F(UtilityTest, CardOrders) {
    auto batter = Card(1), pitcher = Card(2), other = Card(3);
    // By the usual rule for comparers, -1 puts the first argument earlier and 1 puts it later.
    // Here 1 for the cards 1 and 2 therefore means that the larger id comes first.
    EXPECT_EQ(Utility::GetCompareTIDType(*batter, *pitcher), 1);
    EXPECT_EQ(Utility::GetCompareTIDType(*batter, *batter), 0);
    // Unique ids run downwards and slots upwards, so the same pair (2, 1) gives opposite signs.
    EXPECT_EQ(Utility::GetCompareUIDType(2, 1), -1);
    EXPECT_EQ(Utility::GetCompareBySlotType(2, 1), 1);
    EXPECT_EQ(Utility::GetCompareByBatterType(*batter, *pitcher), -1);
    EXPECT_EQ(Utility::GetCompareByPitcherType(*batter, *pitcher), 1);
    EXPECT_EQ(Utility::GetCompareByBatterType(*batter, *other), 1);  // same kind: larger id first
    other->SetLevel(1);
    batter->SetLevel(2);
    // The higher level comes first.
    EXPECT_EQ(Utility::GetCompareLevelType(*batter, *other), -1);
    EXPECT_EQ(Utility::GetCompareRarityType(*batter, *pitcher), 1);
    EXPECT_EQ(Utility::GetCompareDeRarityType(*batter, *pitcher), -1);
    batter->isHave = true;
    // A card the user has comes before one the user lacks; when both are owned the order is a tie.
    EXPECT_EQ(Utility::GetCompareOpenType(*batter, *other), -1);
    other->isHave = true;
    EXPECT_EQ(Utility::GetCompareOpenType(*batter, *other), 0);
}

TEST_F(UtilityTest, GuideNumberIsStored) {
    EXPECT_EQ(Utility::guideNumber(), 0);
    Utility::SetGuideNumber(3);
    // The key is part of the stored data: under another name, numbers saved earlier would no
    // longer be found.
    EXPECT_EQ(engine::SettingsStore::GetInt("CreateGuideNo"), 3);
    EXPECT_EQ(Utility::guideNumber(), 3);
}

TEST_F(UtilityTest, ConditionOfNoCardIsLogged) {
    engine::LogCapture log;
    Utility::SetPlayerBaseCondition(nullptr, 1);
    // Exactly one line is expected, so a null card is reported once and not used any further.
    ASSERT_EQ(log.lines().size(), 1u);
}

}  // namespace
