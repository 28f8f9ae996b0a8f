/*
 * Pins the wire form of the shop's list, buy request and buy answer against bytes spelled out by
 * hand, then reads them back. The list carries three groups, each led by a one-byte count, with
 * the recommended seconds placed between the ordinary and the recommended goods. Integers are
 * little-endian, and a read is complete when no bytes remain.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/ShopMessages.h"

namespace {

using namespace Net::ShopMessages;
using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(ShopMessages, BuyRequestGoldenBytes) { EXPECT_EQ(Written(ShopBuy{0x0102, 2}), (Bytes{2, 1, 0, 0, 2})); }

TEST(ShopMessages, AnEmptyListStillCarriesTheRecommendedSeconds) {
    ShopListAnswer empty;
    empty.recommendSeconds = 0x0100;
    // The count of ordinary goods comes first, then 0x0100 as 0, 1, 0, 0, then the two other
    // counts: seven bytes in all.
    EXPECT_EQ(Written(empty), (Bytes{0, 0, 1, 0, 0, 0, 0}));
    PacketRead r(Written(empty));
    const ShopListAnswer back = ShopListAnswer::Read(r);
    EXPECT_EQ(back.recommendSeconds, 0x0100);
    EXPECT_TRUE(back.normal.empty() && back.recommend.empty() && back.promotion.empty());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ShopMessages, ListGoldenBytesOfEachKindOfGoods) {
    ShopListAnswer list;
    list.normal.push_back({3, 1001, 0, 5000, 100003, 1});
    list.recommendSeconds = 60;
    list.recommend.push_back({2001, 1, 2, 1, 30, 100007, 1});
    // A promotion has a fixed number of item slots and no count for them. One slot is filled here,
    // so the other two still go out as 16 zero bytes.
    ShopListAnswer::Promotion p{1, 0, 600, 1, 1, 80, 20, 100, {}};
    p.items[0] = {100005, 1};
    list.promotion.push_back(p);
    // Each row opens with a byte that is written as 0 and skipped on reading. The row's fields
    // then follow at their own widths: 5000 is 0x1388, so 0x88, 0x13, 0, 0, while the order and
    // the gold or cash mark take one byte each.
    const Bytes expected{
        1,                                                              // one ordinary goods
        0,    3,    0xE9, 3, 0, 0,    0,    0x88, 0x13, 0,    0,        // skipped, order, id, gold, 5000
        0xA3, 0x86, 1,    0, 1, 0,    0,    0,                          // item 100003 x1
        60,   0,    0,    0,                                            // recommended seconds
        1,                                                              // one recommended goods
        0,    0xD1, 7,    0, 0, 1,    0,    0,    0,    2,    0, 0, 0,  // skipped, id 2001, bought 1, limit 2
        1,    30,   0,    0, 0, 0xA7, 0x86, 1,    0,    1,    0, 0, 0,  // cash 30, item 100007 x1
        1,                                                              // one promotion
        0,    1,    0,    0, 0, 0,    0,    0,    0,    0x58, 2, 0, 0, 1, 0, 0,
        0,                                                              // id 1, bought 0, 600 s, limit 1
        1,    80,   0,    0, 0, 20,   0,    0,    0,    100,  0, 0, 0,  // cash 80, 20 %, discount 100
        0xA5, 0x86, 1,    0, 1, 0,    0,    0,                          // item 100005 x1
        0,    0,    0,    0, 0, 0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0};  // two empty pairs
    EXPECT_EQ(Written(list), expected);
    PacketRead r(expected);
    const ShopListAnswer back = ShopListAnswer::Read(r);
    ASSERT_EQ(back.promotion.size(), 1u);
    EXPECT_EQ(back.promotion[0].items[0].itemID, 100005);
    EXPECT_EQ(back.recommend[0].buyLimit, 2);
    EXPECT_EQ(back.normal[0].orderNo, 3);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ShopMessages, ABuyAnswerHasItsBodyOnlyOnResultZero) {
    // Result 0 brings the whole body, 22 bytes with the result itself. For any other result shown
    // here the message is the result byte alone.
    EXPECT_EQ(Written(ShopBuyAnswer{0, 1001, 0, 1, 7, 500, 20}),
              (Bytes{0, 0xE9, 3, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0xF4, 1, 0, 0, 20, 0, 0, 0}));
    // The braces make a list of one byte with the value 4; round brackets would make four zero
    // bytes.
    EXPECT_EQ(Written(ShopBuyAnswer{4}), Bytes{4});
    PacketRead done(Bytes{ShopBuyAnswer::kDoneWithoutBody});
    const ShopBuyAnswer back = ShopBuyAnswer::Read(done);
    EXPECT_EQ(back.result, ShopBuyAnswer::kDoneWithoutBody);
    // Nothing was read for this field, so it keeps its zero.
    EXPECT_EQ(back.openKey, 0);
}

TEST(ShopMessages, AListLongerThanItsCountCanSayIsRefused) {
    ShopListAnswer tooMany;
    tooMany.normal.resize(256);
    PacketWriter w;
    EXPECT_FALSE(tooMany.Write(w));
}

}  // namespace
