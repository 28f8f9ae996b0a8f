/*
 * Checks the player's own account state in the UserInfo singleton (money, experience and level,
 * worn and new emblems) and the play statistics of UserPlayPattern. The account tests share a
 * fixture that writes a small level table and five emblems straight into the table singletons and
 * initialises UserInfo before and after each test. Level and emblem reads go through those tables,
 * so the expected numbers depend on SetUp. The UserPlayPattern tests build their own objects and
 * need no fixture.
 */
#include <gtest/gtest.h>

#include "engine/CultureInfo.h"
#include "model/AccountEmblemInfo.h"
#include "model/AccountInfo.h"
#include "model/UserInfo.h"
#include "model/UserPlayPattern.h"
#include "tables/AccountLevelTBL.h"
#include "tables/EmblemTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

EmblemData Emblem(int id, EmblemType type) {
    EmblemData data;
    data.id = id;
    data.type = type;
    return data;
}

// Levels (1, 100), (2, 200), (3, cap); emblems 3 and 9 (back), 12 and 15 (centre), 5 (deco).
class AccountStateTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        UserInfo::Inst().Initialize();
        // The last number is the experience needed to leave that level, not a running total: level
        // 2 starts at 100 and level 3 at 100 + 200 = 300. Level 3 has no next level, hence the 0.
        AccountLevelTBL::Inst().lstData = {{1, "", 100}, {2, "", 200}, {3, "", 0}};
        for (const EmblemData& e :
             {Emblem(3, EmblemType::Back), Emblem(9, EmblemType::Back), Emblem(12, EmblemType::Center),
              Emblem(15, EmblemType::Center), Emblem(5, EmblemType::Deco)})
            EmblemTBL::Inst().dicData.Add(e.id, e);
    }
    void TearDown() override {
        AccountLevelTBL::Inst().Destroy();
        EmblemTBL::Inst().Destroy();
        UserInfo::Inst().Initialize();
        TableFixture::TearDown();
    }
    UserInfo& user = UserInfo::Inst();
};

// UseMoney subtracts the absolute amount: 200 - 50 - 50 - 0 = 100. It does not stop at zero, so 50
// - 80 gives -30, and a caller that must not overspend has to check the balance first.
TEST_F(AccountStateTest, UsingMoneyTakesTheMagnitudeAndMayGoBelowZero) {
    user.SetMoney(MoneyType::Gold, 200);
    user.UseMoney(MoneyType::Gold, 50);
    user.UseMoney(MoneyType::Gold, -50);
    user.UseMoney(MoneyType::Gold, 0);
    EXPECT_EQ(user.GetMoney(MoneyType::Gold), 100);
    user.SetMoney(MoneyType::Gold, 50);
    user.UseMoney(MoneyType::Gold, 80);
    EXPECT_EQ(user.GetMoney(MoneyType::Gold), -30);
    user.AddMoney(MoneyType::Cash, 7);
    EXPECT_EQ(user.GetMoney(MoneyType::Cash), 7);
}

// Max only marks the end of the enum. Writes to it are dropped and a read gives 0, so neither 9
// shows up.
TEST_F(AccountStateTest, TheEndOfTheMoneyKindsIsNoKind) {
    user.SetMoney(MoneyType::Max, 9);
    user.AddMoney(MoneyType::Max, 9);
    EXPECT_EQ(user.GetMoney(MoneyType::Max), 0);
}

TEST_F(AccountStateTest, TheLevelIsWalkedFromTheExperienceOnEveryRead) {
    // The thresholds are inclusive: 99 is still level 1 and 100 is level 2, 299 is level 2 and 300
    // is level 3. Beyond that the level stays at 3.
    const std::pair<int, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {10000, 3}};
    for (auto [exp, level] : cases) {
        user.accountExp(exp);
        EXPECT_EQ(user.accountLevel(), level) << exp;
    }
    // GetRemainExp gives the experience gained inside the current level, not the amount still
    // needed: 150 - 100 = 50, and 10000 - 300 = 9700 at the last level.
    EXPECT_EQ(AccountLevelTBL::GetRemainExp(150), 50);
    EXPECT_EQ(AccountLevelTBL::GetRemainExp(10000), 9700);
    // The 7 does not survive the read: the experience is still 10000 from the last case of the
    // loop, so the getter works out 3 and stores it.
    user.accountLevel(7);
    EXPECT_EQ(user.accountLevel(), 3);
    user.accountExp(0);
    EXPECT_EQ(user.account.level, 3) << "a new experience leaves the stored level until it is read";
    EXPECT_EQ(user.accountLevel(), 1);
}

TEST_F(AccountStateTest, ResetClearsTheIdentityAndTheMoneyAndKeepsTheRest) {
    user.accountID(5);
    user.accountName("Harbor Hawks");
    user.accountExp(120);
    // This field shows that Reset clears chosen fields and does not replace the whole account.
    user.account.nation = 2;
    user.SetMoney(MoneyType::Cash, 40);
    user.Reset();
    EXPECT_FALSE(user.IsValid());
    EXPECT_EQ(user.accountName(), "");
    EXPECT_EQ(user.accountExp(), 0);
    EXPECT_EQ(user.account.nation, 2);
    EXPECT_EQ(user.GetMoney(MoneyType::Cash), 0);
}

// Emblem 9 pushes out 3 because both are Back, while 12 stays in Center. The id 404 is not in the
// table, so that call changes nothing instead of clearing a layer.
TEST_F(AccountStateTest, OneEmblemIsWornPerLayer) {
    user.SetEmblem(3);
    user.SetEmblem(12);
    user.SetEmblem(9);
    EXPECT_FALSE(user.emblemBase.IsEqurls(*EmblemTBL::GetData(3)));
    EXPECT_TRUE(user.emblemBase.IsEqurls(*EmblemTBL::GetData(9)));
    user.SetEmblem(404);
    ASSERT_NE(user.emblemBase.Get(EmblemType::Back), nullptr);
    EXPECT_EQ(user.emblemBase.Get(EmblemType::Back)->id, 9);
    EXPECT_EQ(user.emblemBase.Get(EmblemType::Center)->id, 12);
    EXPECT_EQ(user.emblemBase.Get(EmblemType::Deco), nullptr);
}

TEST_F(AccountStateTest, OwnedEmblemsKeepTheirLayersInArrivalOrderAndSortHighestFirst) {
    AccountEmblemInfo info;
    EXPECT_EQ(info.Count(), 0);
    // 12 arrives first and opens Center, 3 opens Back, 15 and 9 join them, and the second 9 and
    // the unknown 404 are dropped. Count gives layers, hence 2. Sort reorders the ids inside each
    // layer (15 before 12, 9 before 3) and leaves the layers where they are.
    for (int id : {12, 3, 15, 9, 9, 404}) info.Add(id);
    info.Sort();
    ASSERT_EQ(info.Count(), 2);
    EXPECT_EQ(info.dicEmblems[0].emblemType, EmblemType::Center);
    EXPECT_EQ(info.dicEmblems[1].emblemType, EmblemType::Back);
    const EmblemDataList* back = info.Find(EmblemType::Back);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->lstData.size(), 2u);
    EXPECT_EQ(back->lstData[0]->id, 9);
    EXPECT_EQ(back->lstData[1]->id, 3);
    EXPECT_EQ(info.Find(EmblemType::Center)->lstData[0]->id, 15);
    EXPECT_EQ(info.Find(EmblemType::Deco), nullptr);
}

// The same account number is not enough: ranked carries 42 as well, yet isRankingOpen makes it
// count as not the own.
TEST_F(AccountStateTest, OnlyTheOwnAccountOutsideTheRankingIsTheOwn) {
    user.accountID(42);
    AccountInfo own, ranked, other;
    own.account.uID = 42;
    ranked.account.uID = 42;
    ranked.isRankingOpen = true;
    other.account.uID = 43;
    EXPECT_TRUE(own.isMyInfo());
    EXPECT_FALSE(ranked.isMyInfo());
    EXPECT_FALSE(other.isMyInfo());
}

TEST_F(AccountStateTest, NewEmblemMarksBelongToTheOwnAccount) {
    user.SetNewEmblem(5, true);
    AccountEmblemInfo other;
    other.Add(5);
    EXPECT_TRUE(user.IsNewEmblem(5)) << "another player's emblems leave the own marks alone";
    user.SetNewEmblem(5, false);
    EXPECT_FALSE(user.IsNewEmblem(5));
}

TEST_F(AccountStateTest, ANewAccountRecordIsEmptyAndItsDateReadsAsACalendarDate) {
    // A different culture is set first, so the ko-KR read afterwards cannot be a leftover value.
    engine::CultureInfo::SetCurrentUICulture("en-US");
    User::Account account;
    EXPECT_EQ(engine::CultureInfo::CurrentUICulture(), "ko-KR") << "every account made sets the culture";
    EXPECT_EQ(account.uID, 0);
    EXPECT_EQ(account.name, "");
    EXPECT_EQ(account.exp, 0);
    // The value is a day count from the end of 1899, as in OLE Automation dates. The .5 is half a
    // day, which the date format does not show.
    account.SetCreateDate(45292.5);
    EXPECT_EQ(account.createDate.ToString("yyyy.MM.dd"), "2024.01.01");
    User::Badge badge;
    EXPECT_FALSE(badge[User::BadgeType::Season1_Champion]);
    badge.AddBadge(User::BadgeType::Season1_Champion);
    EXPECT_TRUE(badge[User::BadgeType::Season1_Champion]);
}

// The fourth argument is the number of events, the fifth tells whether they were outs. Three outs
// raise only total; one more event without an out makes total 4 and count 1, so the ratio is 1 / 4
// = 0.25. A zone with no events reads as 0. Max is no zone, and the list still holds just the
// record for the flags (true, true).
TEST(UserPlayPatternTest, ZonesCountEventsAndTheOnesWithoutAnOut) {
    UserPlayPattern pattern;
    pattern.AddHotColdCount(true, true, PitchCourse::Center, 3, true);
    EXPECT_EQ(pattern.GetHotColdData(true, true).total[4], 3);
    EXPECT_EQ(pattern.GetHotColdData(true, true).count[4], 0);
    pattern.AddHotColdCount(true, true, PitchCourse::Center, 1, false);
    EXPECT_FLOAT_EQ(pattern.GetHotColdData(true, true)[4], 0.25f);
    EXPECT_FLOAT_EQ(pattern.GetHotColdData(true, true)[0], 0.0f);
    pattern.AddHotColdCount(true, true, PitchCourse::Max, 5, false);
    EXPECT_EQ(pattern.GetHotColdData().size(), 1u);
}

// Asking for the ratio is not a pure read: it creates the missing records, which is why the list
// holds two afterwards. The output vector is filled to nine zones even without events.
TEST(UserPlayPatternTest, TheCombinedRatioOfAnEmptyRecordMakesBothSidesAndGivesZeros) {
    UserPlayPattern pattern;
    std::vector<float> ratios;
    EXPECT_TRUE(pattern.GetHotColdRatio(true, ratios));
    EXPECT_EQ(ratios, std::vector<float>(9, 0.0f));
    EXPECT_EQ(pattern.GetHotColdData().size(), 2u);
}

// The left share is 2 / (2 + 1 + 1) = 0.5. After Reset the sum of the counts is zero and each
// share must still be a number, since a NaN from 0 / 0 would fail the comparison.
TEST(UserPlayPatternTest, DirectionsAreSharesOfTheThreeCounts) {
    UserPlayPattern::DirectionHitBall d{{2, 1, 1}};
    EXPECT_FLOAT_EQ(d.Left(), 0.5f);
    EXPECT_FLOAT_EQ(d.Center(), 0.25f);
    EXPECT_FLOAT_EQ(d.Right(), 0.25f);
    d.Reset();
    EXPECT_FLOAT_EQ(d.Left() + d.Center() + d.Right(), 0.0f);
}

TEST(UserPlayPatternTest, CopyToSharesTheCountersAndCloneDoesNot) {
    UserPlayPattern a, b;
    // Both copies are made while a is still empty. The count that reaches a through b therefore
    // shows that CopyTo shares the container itself, not just records that already exist.
    a.CopyTo(b);
    UserPlayPattern clone = a.Clone();
    b.AddHotColdCount(false, false, PitchCourse::Up, 2, false);
    EXPECT_EQ(a.GetHotColdData(false, false).count[1], 2);
    EXPECT_TRUE(clone.GetHotColdData().empty());
}

}  // namespace
