/*
 * Pins the bytes of the lineup, costume and level-up messages by comparing written samples with
 * given bytes or sizes and reading several of them back. Player ids are four-byte ints, while
 * positions and indexes take one byte. The refused answers tested here shrink to their result
 * byte, and the readers have to accept that short form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/LineupMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::LineupMessages;
using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(LineupMessages, SwapBodiesGoldenBytes) {
    EXPECT_EQ(Written(SwapRequest{0x0102, 7}), (Bytes{2, 1, 0, 0, 7, 0, 0, 0}));
    // Each slot is an id, a position and an index, six bytes together. All six values differ, so
    // exchanged slots or fields would show.
    const SwapAnswer swap{0, {5, 3, 1}, {2, 6, 4}};
    const Bytes swapBytes{0, 5, 0, 0, 0, 3, 1, 2, 0, 0, 0, 6, 4};
    EXPECT_EQ(Written(swap), swapBytes);
    PacketRead r(swapBytes);
    const SwapAnswer back = SwapAnswer::Read(r);
    EXPECT_EQ(back.b.playerID, 2);
    EXPECT_EQ(back.b.position, 6);
    EXPECT_EQ(back.b.index, 4);
    EXPECT_EQ(Written(InvenSwapAnswer{0, 9, {8, 1, 0}}), (Bytes{0, 9, 0, 0, 0, 8, 0, 0, 0, 1, 0}));
}

TEST(LineupMessages, ARefusedAnswerIsItsResultByteAlone) {
    EXPECT_EQ(Written(SwapAnswer{3, {5, 3, 1}, {2, 6, 4}}), Bytes{3});
    EXPECT_EQ(Written(InvenSwapAnswer{1, 9, {8, 1, 0}}), Bytes{1});
    // The slot is filled in, but with a result other than 0 neither it nor the count is sent.
    EXPECT_EQ(Written(LineupOptimizeAnswer{4, {0, {{0, 1, 2}}}}), Bytes{4});
    // One byte is a complete refused body, so Read must stop there and not throw for the missing
    // slots.
    PacketRead r(Bytes{2});
    EXPECT_EQ(SwapAnswer::Read(r).result, 2);
}

TEST(LineupMessages, LineupListsGoldenBytes) {
    const LineupOptimize optimize{2, {{0, 1001, 1}, {8, 9, 11}}};
    // Here the id stands between two single bytes: index 0, id 1001 as E9 3 0 0, position 1. In
    // the LineupCopy sample below, the four-byte value comes last.
    const Bytes optimizeBytes{2, 2, 0, 0xE9, 3, 0, 0, 1, 8, 9, 0, 0, 0, 11};
    EXPECT_EQ(Written(optimize), optimizeBytes);
    PacketRead r(optimizeBytes);
    const LineupOptimize back = LineupOptimize::Read(r);
    ASSERT_EQ(back.slots.size(), 2u);
    EXPECT_EQ(back.slots[0].playerID, 1001);
    EXPECT_EQ(back.slots[1].position, 11);
    EXPECT_EQ(Written(LineupCopy{1, {{2, 0, 5}}}), (Bytes{1, 1, 2, 0, 5, 0, 0, 0}));
    // An empty list still sends its count of 0.
    EXPECT_EQ(Written(LineupCopyAnswer{0, {1, {}}}), (Bytes{0, 1, 0}));
}

TEST(LineupMessages, CostumeTakeOnGoldenBytes) {
    EXPECT_EQ(Written(CostumeTakeOn{3, 2}), (Bytes{3, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Written(CostumeTakeOnAnswer{0, {3, 2}}), (Bytes{0, 3, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Written(CostumeTakeOnAnswer{2, {3, 2}}), Bytes{2});
}

TEST(LineupMessages, CostumeRentalGoldenBytes) {
    EXPECT_EQ(Written(CostumeUpdate{3, 2, 1}), (Bytes{3, 0, 0, 0, 2, 0, 0, 0, 1}));
    EXPECT_EQ(Written(CostumeUpdateAnswer{0, 3, 2, 1, 60, 5, 6, 7}),
              (Bytes{0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 60, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0}));
    // A refusal is its result byte alone, and reads back with nothing else.
    PacketRead refused(Written(CostumeUpdateAnswer{2, 3, 2, 1, 60, 5, 6, 7}));
    const CostumeUpdateAnswer back = CostumeUpdateAnswer::Read(refused);
    EXPECT_EQ(back.result, 2);
    // The sample was written with player 3; 0 shows that the id was never sent.
    EXPECT_EQ(back.playerID, 0);
}

TEST(LineupMessages, LevelUpAnswerSkipsThreeIntsWithOrWithoutItems) {
    LevelUpAnswer up;
    up.playerID = 3;
    up.level = 4;
    up.accountExp = 50;
    up.totalToken = 12;
    up.gold = 100;
    up.cash = 2;
    up.ccoin = 1;
    const Bytes bytes = Written(up);
    // The result, the player id, the level byte, the account experience, an item count of 0,
    // twelve skipped bytes, then the token, gold, cash and ccoin totals: 39 bytes.
    EXPECT_EQ(bytes.size(), 1u + 4 + 1 + 4 + 1 + 12 + 16);
    PacketRead r(bytes);
    const LevelUpAnswer back = LevelUpAnswer::Read(r);
    EXPECT_EQ(back.totalToken, 12);
    EXPECT_EQ(back.ccoin, 1);
    up.items = {{801, 2}};
    // One item makes the list longer. The gold still reads as 100, so the three ints are skipped
    // here as well.
    PacketRead withItems(Written(up));
    const LevelUpAnswer again = LevelUpAnswer::Read(withItems);
    ASSERT_EQ(again.items.size(), 1u);
    EXPECT_EQ(again.items[0].count, 2);
    EXPECT_EQ(again.gold, 100);
}

TEST(LineupMessages, AShortBodyThrowsAndAnOverlongListIsRefused) {
    // A zero result promises two slots, but only three of the first id's four bytes are there.
    PacketRead r(Bytes{0, 5, 0, 0});
    EXPECT_THROW(SwapAnswer::Read(r), PacketReadError);
    // 256 slots do not fit the one-byte count, whose largest value is 255.
    LineupOptimize tooLong{0, std::vector<OptimizeSlot>(256)};
    PacketWriter w;
    EXPECT_FALSE(tooLong.Write(w));
}

}  // namespace
