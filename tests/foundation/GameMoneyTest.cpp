/*
 * Checks a purse that keeps a current value per money type and the value at the last exchange; the
 * change is the difference between the two.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "foundation/GameMoney.h"

namespace {

TEST(GameMoney, AddingAndSpendingChangeTheCurrentValue) {
    GameMoney money;
    money.SetValue(MoneyType::Gold, 120);
    money.AddValue(MoneyType::Gold, -50);
    EXPECT_EQ(money.GetValue(MoneyType::Gold), 70);
    // The entries are set-only holders, yet adding works through set and logs nothing.
    EXPECT_TRUE(money.GetMoney(MoneyType::Gold)->money.isSp());
}

TEST(GameMoney, ChangeIsMeasuredFromTheLastExchange) {
    GameMoney money;
    money.SetValue(MoneyType::Cash, 10);
    EXPECT_TRUE(money.InitPrevExchange(MoneyType::Cash));
    money.AddValue(MoneyType::Cash, 30);
    EXPECT_EQ(money.GetChangeValue(MoneyType::Cash), 30);
    EXPECT_EQ(money.GetPreviousValue(MoneyType::Cash), 10);
    money.Reset();
    EXPECT_EQ(money.GetValue(MoneyType::Cash), 0);
    // Reset zeroes the current value but not the remembered one, which stays at 10.
    EXPECT_EQ(money.GetPreviousValue(MoneyType::Cash), 10);
    // Takes the current 0 as the new base, so the change is 0 - 0.
    money.InitPrevExchange();
    EXPECT_EQ(money.GetChangeValue(MoneyType::Cash), 0);
}

TEST(GameMoney, BadTypesLogAndDoNothing) {
    GameMoney money;
    for (MoneyType type : {MoneyType::Max, static_cast<MoneyType>(-1)}) {
        engine::LogCapture log;
        EXPECT_EQ(money.GetValue(type), 0);
        money.SetValue(type, 5);
        EXPECT_FALSE(money.InitPrevExchange(type));
        EXPECT_EQ(money.GetChangeValue(type), 0);
        // Four calls, one log line apiece: a bad type is reported even where the answer is just 0
        // or false.
        EXPECT_EQ(log.Count(" >> Money Type erorr : "), 4);
    }
    engine::LogCapture log;
    money.GetValue(static_cast<MoneyType>(-1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " >> Money Type erorr : -1"));
}

TEST(GameMoney, SumsStopAtTheLimitsOfInt) {
    GameMoney money;
    money.SetValue(MoneyType::Free, 2147483000);
    money.AddValue(MoneyType::Free, 1000);
    // The sum would be 2147484000, past the largest int, so it is held at 2147483647 instead of
    // wrapping round.
    EXPECT_EQ(money.GetValue(MoneyType::Free), 2147483647);
}

}  // namespace
