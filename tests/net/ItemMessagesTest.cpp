/*
 * Pins the wire layout of the item box messages by writing samples, comparing them with given
 * bytes and reading bodies back. Ids and amounts are four-byte ints, low byte first, and lists
 * begin with a one-byte count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/ItemMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::ItemMessages;
using Bytes = std::vector<std::uint8_t>;

// A refused write counts as a failure here, so the case that expects one uses its own writer.
template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(ItemMessages, OpeningRequestGoldenBytes) {
    // 100003 is 0x186A3, which gives A3 86 1 0.
    EXPECT_EQ(Written(ItemBoxOpening{0x0102, 100003}), (Bytes{2, 1, 0, 0, 0xA3, 0x86, 1, 0}));
}

TEST(ItemMessages, AnOpeningAnswerHasANextKeyOnlyWithItsFlag) {
    OpeningAnswer last{0, 5, 100001, 300, 1000, 20, 7, 1, 9};
    EXPECT_EQ(Written(last), (Bytes{0, 5, 0,  0, 0, 0, 0xA1, 0x86, 1, 0, 0x2C, 1, 0, 0, 0xE8, 3,
                                    0, 0, 20, 0, 0, 0, 7,    0,    0, 0, 1,    9, 0, 0, 0}));
    OpeningAnswer more = last;
    more.isOpen = 0;
    const Bytes body = Written(more);
    // The key 9 is still set in this copy but is not sent: 30 bytes become 26.
    EXPECT_EQ(body.size(), Written(last).size() - 4) << "no next key field without the flag";
    PacketRead r(body);
    const OpeningAnswer back = OpeningAnswer::Read(r);
    EXPECT_EQ(back.nextKey, 0);
    EXPECT_EQ(back.ccoin, 7);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(Written(OpeningAnswer{3}), Bytes{3}) << "a failure is its result byte alone";
}

TEST(ItemMessages, AContentsAnswerListsTheItemsTakenBefore) {
    BoxInfoAnswer answer{0, 4, 100005, 1, 3, {{100002, 10}}};
    EXPECT_EQ(Written(answer), (Bytes{0, 4, 0, 0, 0, 0xA5, 0x86, 1, 0, 1,  0, 0, 0,
                                      3, 0, 0, 0, 1, 0xA2, 0x86, 1, 0, 10, 0, 0, 0}));
    PacketRead r(Written(answer));
    const BoxInfoAnswer back = BoxInfoAnswer::Read(r);
    // The count byte 1 is followed by two ints, the item 100002 and its 10 pieces.
    ASSERT_EQ(back.taken.size(), 1u);
    EXPECT_EQ(back.taken[0].count, 10);
    PacketRead failed(Bytes{1});
    EXPECT_EQ(BoxInfoAnswer::Read(failed).bundleCount, 0);
    BoxInfoAnswer tooMany;
    // One more entry than a one-byte count can hold.
    tooMany.taken.resize(256);
    PacketWriter w;
    EXPECT_FALSE(tooMany.Write(w));
}

TEST(ItemMessages, UnlockEventsCountTheirIds) {
    EXPECT_EQ(Written(Unlock{{101, 2001}}), (Bytes{2, 101, 0, 0, 0, 0xD1, 7, 0, 0}));
    PacketRead empty(Bytes{0});
    EXPECT_TRUE(Unlock::Read(empty).ids.empty());
    // The count promises two ids, but only one follows.
    PacketRead shortBody(Bytes{2, 101, 0, 0, 0});
    EXPECT_THROW(Unlock::Read(shortBody), PacketReadError);
}

}  // namespace
