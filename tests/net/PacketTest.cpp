/*
 * Checks the byte layout of packet fields by comparing the writer's output with literal bytes and
 * by reading bodies back. Each test builds its own writer or reader, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Nothing pads the fields: -2 takes FE FF as 16 bits and FE FF FF FF as 32, and 1.0f is
// 0x3F800000, low byte first.
TEST(PacketWriter, WritesLittleEndianFieldsBackToBack) {
    PacketWriter w;
    w.Serialize(true);
    w.Serialize(static_cast<std::int16_t>(-2));
    w.Serialize(static_cast<std::int32_t>(-2));
    w.Serialize(static_cast<std::uint16_t>(0x1234));
    w.Serialize(1.0f);
    EXPECT_EQ(w.Bytes(),
              (Bytes{0x01, 0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x00, 0x80, 0x3F}));
}

// The count in front is in bytes, so "AB" has 4 in the wide form and 2 in the narrow one. The two
// UTF-8 bytes of the last text are one character, which the narrow form writes as a single
// question mark with count 1.
TEST(PacketWriter, WritesBothTextForms) {
    PacketWriter w;
    w.Serialize("AB");
    w.SerializeA("AB");
    w.Serialize("");
    w.SerializeA("\xC3\xA9");
    EXPECT_EQ(w.Bytes(), (Bytes{0x04, 0x00, 0x41, 0x00, 0x42, 0x00, 0x02, 0x00, 0x41, 0x42, 0x00, 0x00, 0x01,
                                0x00, '?'}));
}

TEST(PacketRead, ReadsBackWhatTheWriterWrote) {
    PacketWriter w;
    w.Serialize(static_cast<std::int64_t>(-5));
    w.Serialize(2.5);
    w.Serialize(static_cast<std::uint32_t>(0xDEADBEEF));
    w.Serialize("h\xC3\xA9llo");
    PacketRead r(w.Bytes());
    EXPECT_EQ(r.ReadInt64(), -5);
    EXPECT_EQ(r.ReadDouble(), 2.5);
    EXPECT_EQ(r.ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(r.ReadString(), "h\xC3\xA9llo");
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(PacketRead, AnyNonZeroByteIsTrueAndHighAsciiReadsAsQuestionMark) {
    Bytes body{0x02, 0x02, 0x00, 0x41, 0xC8};
    PacketRead r(body);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadStringA(), "A?");
}

// The length passed is in bytes, two per character. Spaces are trimmed at both ends but kept
// inside.
TEST(PacketRead, FixedStringEndsAtItsFirstNulAndIsTrimmed) {
    struct Case {
        Bytes bytes;
        const char* text;
    };
    for (const Case& c :
         {Case{{0x41, 0, 0x42, 0, 0, 0, 0, 0}, "AB"}, Case{{0x20, 0, 0x41, 0, 0x20, 0, 0x42, 0}, "A B"},
          Case{{0x41, 0, 0x20, 0, 0x42, 0, 0x20, 0, 0, 0}, "A B"}}) {
        PacketRead r(c.bytes);
        EXPECT_EQ(r.ReadFixedString(static_cast<int>(c.bytes.size())), c.text);
    }
}

// The failed four-byte read consumes nothing, so the next read still gets 02 03, which is 0x0302.
TEST(PacketRead, ReadPastTheEndThrowsAndKeepsThePosition) {
    Bytes body{0x01, 0x02, 0x03};
    PacketRead r(body);
    EXPECT_EQ(r.ReadByte(), 1);
    EXPECT_THROW(r.ReadInt32(), PacketReadError);
    EXPECT_EQ(r.Position(), 1u);
    EXPECT_EQ(r.ReadInt16(), 0x0302);
    EXPECT_THROW(r.ReadByte(), PacketReadError);
}

// The count promises 8 bytes where 2 remain. The position returns to before the count, so the next
// read meets the same count and fails too.
TEST(PacketRead, TextWhoseCountPassesTheEndThrows) {
    Bytes body{0x08, 0x00, 0x41, 0x00};
    PacketRead r(body);
    EXPECT_THROW(r.ReadString(), PacketReadError);
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_THROW(r.ReadStringA(), PacketReadError);
    EXPECT_THROW(r.ReadBytes(5), PacketReadError);
}

}  // namespace
