/*
 * Checks that a DateTime's tick count turns into the right text and calendar parts, at both ends
 * of the range and on a leap day.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"

namespace {

TEST(DateTime, TextIsTheSortableLocalDateAndTime) {
    struct Case {
        engine::DateTime at;
        const char* text;
    };
    const Case cases[] = {
        {engine::DateTime::MinValue(), "0001-01-01 00:00:00"},
        {{638448479990000000 + 9'999'999}, "2024-02-29 23:59:59"},  // a leap day; fractions dropped
        {{630821952070000000}, "1999-12-31 00:00:07"},
        {engine::DateTime::MaxValue(), "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.at.ToString(), c.text);
}

TEST(DateTime, CalendarPartsOfALeapDaysLastSecond) {
    // Ten million ticks make a second, so adding 9'999'999 stays within second 59 and must not
    // roll over into March.
    const engine::DateTime at{638448479990000000 + 9'999'999};
    EXPECT_EQ(at.year(), 2024);
    EXPECT_EQ(at.month(), 2);
    EXPECT_EQ(at.day(), 29);
    EXPECT_EQ(at.hour(), 23);
    EXPECT_EQ(at.minute(), 59);
    EXPECT_EQ(at.second(), 59);
}

}  // namespace
