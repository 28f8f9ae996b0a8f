/*
 * Pins the wire form of the quest and tutorial messages byte by byte. Integers go out in four
 * little-endian bytes, and a list of quests is led by a one-byte count. The expected bytes are
 * spelled out by hand, so a writer and a reader that agree on the same wrong layout still fail
 * here. The quest list is also read back down to its last byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/QuestMessages.h"
#include "net/TutorialMessages.h"

namespace {

using namespace Net::QuestMessages;
using Net::TutorialMessages::TutorialUpdate;
using Net::TutorialMessages::TutorialUpdateAnswer;
using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(QuestMessages, ListGoldenBytesWithOneQuestOfEachKind) {
    QuestList list;
    list.refreshRemainSecond = 0x0102;
    list.timeQuest = {{7, 101, 2, 3, 4}};
    list.normalQuest = {{8, 1, 0, 3, 0}};
    const Bytes bytes = Written(list);
    // 0x0102 goes out as 2, 1, 0, 0. A row of either kind is five integers, so 20 bytes follow
    // each count of 1.
    EXPECT_EQ(bytes, (Bytes{2, 1, 0, 0,  // refresh seconds
                            1, 7, 0, 0, 0, 101, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,
                            1, 8, 0, 0, 0, 1,   0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
    PacketRead r(bytes);
    const QuestList back = QuestList::Read(r);
    ASSERT_EQ(back.timeQuest.size(), 1u);
    EXPECT_EQ(back.timeQuest[0].questID, 101);
    ASSERT_EQ(back.normalQuest.size(), 1u);
    EXPECT_EQ(back.normalQuest[0].maxValue, 3);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(QuestMessages, AnswersAndTheProgressEventGoldenBytes) {
    EXPECT_EQ(Written(QuestRefresh{0, 5, 2, 5, 0x0100}),
              (Bytes{0, 5, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Written(QuestReward{2, 9, 0}), (Bytes{2, 9, 0, 0, 0, 0, 0, 0, 0}));
    QuestProgress progress{{{1, 3, 2, 5}}, {}};
    EXPECT_EQ(Written(progress), (Bytes{1, 1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 0}));
}

TEST(QuestMessages, TutorialGoldenBytes) {
    EXPECT_EQ(Written(TutorialUpdate{2, 1}), (Bytes{2, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Written(TutorialUpdateAnswer{3, 1, 2, 1}), (Bytes{3, 1, 2, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(QuestMessages, ATruncatedBodyIsRefusedAndATooLongListIsNotWritten) {
    // Four bytes of seconds and a count of 1 promise a 20-byte row, but one byte of it is there.
    PacketRead r(Bytes{0, 0, 0, 0, 1, 7});
    EXPECT_THROW(QuestList::Read(r), PacketReadError);
    QuestProgress tooMany;
    // A one-byte count ends at 255, so 256 rows is the first size that cannot be said.
    tooMany.normal.resize(256);
    PacketWriter w;
    EXPECT_FALSE(tooMany.Write(w));
}

}  // namespace
