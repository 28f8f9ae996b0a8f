#include <gtest/gtest.h>

#include "match/core/BatterRecord.h"

namespace {

using BType = BatterRecord::Type;

TEST(BatterRecordTest, ResetKeepsThePosition) {
    BatterRecord record(1, 7);
    record.position = 6;
    record.lineup = 3;
    record.order = 1;
    record.SetItem(int(BType::Runs), 2);
    BatterRecord other(1, 7);
    other.SetItem(int(BType::Runs), -4);
    record.Add(other);
    EXPECT_EQ(record.GetRecord(BType::Runs), 2);
    EXPECT_EQ(record.Clone().lineup, 3);
    record.Reset();
    EXPECT_EQ(record.GetRecord(BType::Runs), 0);
    EXPECT_EQ(record.position, 6);
    EXPECT_EQ(record.lineup, 0);
}

}  // namespace
