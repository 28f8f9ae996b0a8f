/*
 * Pins the byte layout of the event messages: samples are written with a PacketWriter and compared
 * with given bytes, and some are read back with a PacketRead. The Written helper takes a callable
 * because the messages do not share one write method; there is also WriteVictory and a Write that
 * takes a Kind. Integers go out low byte first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/EventMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::EventMessages;
using Bytes = std::vector<std::uint8_t>;

// Runs the callable on a fresh writer. A false return is recorded as a failure, but the bytes
// still come back, so the caller's comparison runs as well.
template <typename Write>
Bytes Written(Write write) {
    PacketWriter w;
    EXPECT_TRUE(write(w));
    return w.Bytes();
}

TEST(EventMessages, RequestGoldenBytes) {
    EXPECT_EQ(Written([](PacketWriter& w) { return EventRequest{0x0102}.Write(w); }), (Bytes{2, 1, 0, 0}));
    // With the other two members given, a second int follows the first; the flag itself does not
    // appear in the bytes.
    EXPECT_EQ(Written([](PacketWriter& w) {
                  return EventRequest{7, 3, true}.Write(w);
              }),
              (Bytes{7, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(Written([](PacketWriter& w) {
                  return SeasonReward{1, 3, 4, 1}.Write(w);
              }),
              (Bytes{1, 0, 0, 0, 3, 0, 0, 0, 4, 1}));
    const Bytes unlock = Written([](PacketWriter& w) { return SpecialUnlock{1, 3, "ab"}.Write(w); });
    // The text starts with its length in bytes, not in characters: two characters of two bytes
    // each give 4.
    EXPECT_EQ(unlock, (Bytes{1, 0, 0, 0, 3, 0, 0, 0, 4, 0, 'a', 0, 'b', 0})) << "the receipt as a text";
    PacketRead r(unlock);
    const SpecialUnlock read = SpecialUnlock::Read(r);
    EXPECT_EQ(read.eventUID, 1);
    EXPECT_EQ(read.eventID, 3);
    EXPECT_EQ(read.receipt, "ab");
    EXPECT_EQ(SpecialUnlock::ProductID(3), "season_special_3");
}

TEST(EventMessages, TheEventListRoundTripsHeadersAndJoinedEntries) {
    EventList list;
    list.enterEventUID = 101;
    list.events.push_back({101, 1, 1, 0, 0x0100});
    list.joined.push_back({101, 1, 5, 2, 0});
    const Bytes bytes = Written([&](PacketWriter& w) { return list.Write(w); });
    // After the first int come two lists, each a one-byte count and one 17-byte entry: 4 + 1 + 17
    // + 1 + 17 = 40. The value 0x0100 goes out as 0, 1, 0, 0, so a wrong byte order would show.
    EXPECT_EQ(bytes, (Bytes{101, 0, 0, 0,   1, 101, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1,
                            0,   0, 1, 101, 0, 0,   0, 1, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0}));
    PacketRead r(bytes);
    const EventList back = EventList::Read(r);
    EXPECT_EQ(back.enterEventUID, 101);
    ASSERT_EQ(back.events.size(), 1u);
    EXPECT_EQ(back.events[0].remainEnd, 0x0100);
    ASSERT_EQ(back.joined.size(), 1u);
    EXPECT_EQ(back.joined[0].maxCount, 5);
}

TEST(EventMessages, TheVictoryInfoCarriesTheMatchOverByteBeforeTheEvent) {
    InfoAnswer info;
    info.matchOver = 1;
    info.uid = 101;
    info.victories.push_back({3, 1});
    const Bytes bytes = Written([&](PacketWriter& w) { return info.WriteVictory(w); });
    // Two leading bytes, five ints, a byte, an int, the list's count and one entry of five bytes:
    // 33 in all.
    ASSERT_EQ(bytes.size(), 2u + 4 * 5 + 1 + 4 + 1 + 5);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 101);
    PacketRead r(bytes);
    const InfoAnswer back = InfoAnswer::ReadVictory(r);
    EXPECT_EQ(back.matchOver, 1);
    ASSERT_EQ(back.victories.size(), 1u);
    EXPECT_EQ(back.victories[0].vicCount, 3);
    EXPECT_EQ(back.victories[0].recv, 1);
}

TEST(EventMessages, AnswersWithTheirRestOnlyOnResultZeroStopAfterAFailure) {
    EXPECT_EQ(Written([](PacketWriter& w) { return MatchOverAnswer{1}.Write(w); }), Bytes{1});
    EXPECT_EQ(Written([](PacketWriter& w) { return ResetAnswer{2}.Write(w); }), Bytes{2});
    EXPECT_EQ(Written([](PacketWriter& w) { return RewardAnswer{1}.Write(w, RewardAnswer::Kind::Quest); }),
              Bytes{1});
    // The quest reward has the event's new count after the key; the complete answer no count.
    EXPECT_EQ(Written([](PacketWriter& w) {
                  return RewardAnswer{0, 1, 2, 3, 4}.Write(w, RewardAnswer::Kind::Quest);
              }),
              (Bytes{0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    // This kind leaves out both the 2 and the 4, so nine bytes remain of the seventeen above.
    EXPECT_EQ(Written([](PacketWriter& w) {
                  return RewardAnswer{0, 1, 2, 3, 4}.Write(w, RewardAnswer::Kind::Complete);
              }),
              (Bytes{0, 1, 0, 0, 0, 3, 0, 0, 0}));
    // The spin answer is read whole whatever its result.
    PacketRead spin(Written(
        [](PacketWriter& w) { return SlotSpinAnswer{3, 104, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9}.Write(w); }));
    const SlotSpinAnswer back = SlotSpinAnswer::Read(spin);
    // The result 3 is a failure, yet the last member still arrives as 9, which it could not if
    // reading stopped at the result.
    EXPECT_EQ(back.result, 3);
    EXPECT_EQ(back.slotItemIndex, 9);
    EXPECT_EQ(back.gold, 7);
}

TEST(EventMessages, AShortBodyThrowsAndAListTooLongIsRefused) {
    PacketRead shortBody(Bytes{0, 1, 0});
    // Two bytes after a zero result are too few for the rest, so Read throws instead of returning
    // a half-filled answer.
    EXPECT_THROW(SlotInfoAnswer::Read(shortBody), PacketReadError);
    SlotInfoAnswer tooMany;
    // 256 is the first length that does not fit a one-byte count; cut to a byte it would read as
    // 0.
    tooMany.items.resize(256);
    PacketWriter w;
    EXPECT_FALSE(tooMany.Write(w));
}

}  // namespace
