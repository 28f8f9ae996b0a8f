/*
 * Checks the bit flags, whose indexes wrap at their width, and the point lists, which return the
 * points of the first range that holds a value, or 0 if none does.
 */
#include <gtest/gtest.h>

#include "foundation/Bit32Flag.h"
#include "foundation/Bit64Flag.h"
#include "foundation/FloatRecordPointList.h"
#include "foundation/Int32RecordPointList.h"

namespace {

TEST(BitFlag, IndexesWrapAtTheWidth) {
    const int indexes[] = {0, 3};
    Bit32Flag flag(indexes);
    EXPECT_EQ(flag.value, 9u);
    // 35 wraps to 35 - 32 = 3, a bit that is already set, so the value stays 9.
    flag.Active(35);
    EXPECT_EQ(flag.value, 9u);
    EXPECT_TRUE(flag[32]);
    EXPECT_EQ(Bit32Flag::Detach(9, 0), 8u);
    EXPECT_EQ(Bit32Flag::Attach(8, 32), 9u);
    flag.Remove(3);
    EXPECT_TRUE(flag.Equals(Bit32Flag(1)));
    flag.Clear();
    EXPECT_FALSE(flag.isActive());
    EXPECT_EQ(Bit32Flag(-1).value, 0xFFFFFFFFu);

    Bit64Flag wide;
    wide.Active(63);
    // 64 wraps to bit 0, which joins bit 63; 127 below wraps to 63.
    wide.Active(64);
    EXPECT_EQ(wide.value, 0x8000000000000001ull);
    EXPECT_TRUE(wide.IsActive(127));
}

TEST(RecordPointList, FirstMatchingRangeWins) {
    Int32RecordPointList ints;
    EXPECT_EQ(ints.GetPoint(5), 0);
    ints.Add({0, 10, 1});
    // Both ranges contain 10, so the order of adding decides the result.
    ints.Add({10, 20, 2});
    EXPECT_EQ(ints.GetPoint(10), 1);  // closed ranges
    EXPECT_EQ(ints.GetPoint(20), 2);
    EXPECT_EQ(ints.GetPoint(21), 0);
    FloatRecordPointList floats;
    floats.Add({0.0f, 10.0f, 1});
    floats.Add({10.0f, 20.0f, 2});
    EXPECT_EQ(floats.GetPoint(10.0f), 2);  // half-open ranges
    EXPECT_EQ(floats.GetPoint(20.0f), 0);
    EXPECT_EQ(floats.Count(), 2);
    floats.Clear();
    EXPECT_EQ(floats.GetPoint(1.0f), 0);
}

}  // namespace
