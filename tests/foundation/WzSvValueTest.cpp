/*
 * Checks the numeric value holders: constructed with true they accept set but refuse add and sub,
 * returning false and logging an error under their own name; constructed with false they do the
 * arithmetic, and integers wrap.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "foundation/WzSvValue.h"

namespace {

TEST(WzSvValue, SetOnlyHolderRefusesAddAndSubAndKeepsItsValue) {
    Zelt::WzSvInt money(true);
    EXPECT_TRUE(money.set(500));
    engine::LogCapture log;
    EXPECT_FALSE(money.add(10));
    EXPECT_FALSE(money.sub(10));
    EXPECT_EQ(money.get(), 500);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WzSvInt : add isn't possible"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WzSvInt : sub isn't possible"));
    EXPECT_TRUE(money.set(20));
    EXPECT_EQ(money.get(), 20);
}

TEST(WzSvValue, EachHolderNamesItselfInItsRefusal) {
    engine::LogCapture log;
    // Temporaries are enough here, since the refusal is read from the log and not from the holder.
    Zelt::WzSvByte(true).add(1);
    Zelt::WzSvShort(true).sub(1);
    Zelt::WzSvLong(true).add(1);
    Zelt::WzSvFloat(true).sub(1);
    Zelt::WzSvDouble(true).add(1);
    for (const char* line :
         {"WZSvByte : add isn't possible", "WzSvShort : sub isn't possible", "WzSvLong : add isn't possible",
          "WzSvFloat : sub isn't possible", "WzSvDouble : add isn't possible"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
}

TEST(WzSvValue, IntegerHoldersWrapAtTheirLimits) {
    Zelt::WzSvByte byte(false);
    byte.set(250);
    EXPECT_TRUE(byte.add(10));
    // 250 + 10 = 260, and 260 - 256 leaves 4.
    EXPECT_EQ(byte.get(), 4);
    Zelt::WzSvInt value(false);
    value.set(2147483647);
    value.add(1);
    // The minimum is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(value.get(), -2147483647 - 1);
    Zelt::WzSvShort small(false);
    // No set comes first, so this also relies on a new holder starting at 0.
    small.sub(1);
    EXPECT_EQ(small.get(), -1);
    Zelt::WzSvFloat real(false);
    EXPECT_TRUE(real.sub(0.5f));
    EXPECT_FLOAT_EQ(real.get(), -0.5f);
}

}  // namespace
