/*
 * Drives FrameCodec from both ends: a sender turns a body into a frame and a receiver with the
 * same key opens it. A frame is an eight-byte header with size, cipher, sequence, checksum and
 * type, followed by the payload. Both ends count frames, so the receiver has to see them in the
 * order in which they were encoded, and a new Pair starts the count again at 1. The later tests
 * pass cut and spoiled frames and look at the result, the error text and the counter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/FrameCodec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using com::tamsk::crypt::AESCipher;
using E = PACKET_ENCRYPT_TYPE;

// A unique_ptr cannot be shared, so each call makes another cipher from the same key text. The
// equal keys are what lets the receiver open the sender's AES frames.
std::unique_ptr<AESCipher> FixedKey() { return std::make_unique<AESCipher>("0123456789abcdef", "iv"); }

// Two ends of one connection: what `sender` encodes, `receiver` decodes.
struct Pair {
    FrameCodec sender{FixedKey()};
    FrameCodec receiver{FixedKey()};

    // Each call takes the sender's next sequence number, so a frame that is encoded but not
    // decoded leaves the receiver one behind.
    Bytes Encode(const Bytes& body, E cipher = E::pET_NONE, std::uint16_t type = 7001) {
        Bytes out;
        EXPECT_TRUE(sender.Encode(type, cipher, body, out));
        return out;
    }
};

TEST(FrameCodec, WritesTheHeaderInFrontOfThePayload) {
    Pair ends;
    Bytes frame = ends.Encode({0x01, 0x02, 0x03}, E::pET_NONE, 0x1B59);
    // Size 11 is the header's 8 plus 3, 14 marks a plain payload, 1 is the first sequence number
    // and 6 is the sum 1 + 2 + 3. The type 0x1B59 goes low byte first.
    EXPECT_EQ(frame, (Bytes{11, 0, 14, 1, 6, 0, 0x59, 0x1B, 1, 2, 3}));
}

TEST(FrameCodec, SequenceRunsFromOneToTwoHundredThenOneAgainInBothDirections) {
    Pair ends;
    // The 201 rounds go one past the wrap: frame 200 carries 200 and the next one 1, not 0.
    for (int n = 1; n <= 201; ++n) {
        Bytes frame = ends.Encode({0x10}, E::pET_XOR);
        int expected = n <= 200 ? n : 1;
        ASSERT_EQ(frame[3], expected);
        // XOR is keyed with the frame's own sequence, so the 201st is keyed with 1.
        ASSERT_EQ(frame[8], 0x10 ^ expected);
        Frame opened;
        ASSERT_EQ(ends.receiver.Decode(frame, opened), FrameCodec::Result::Delivered);
        ASSERT_EQ(opened.payload, Bytes{0x10});
        ASSERT_EQ(ends.receiver.RecvCount(), expected);
    }
}

TEST(FrameCodec, AesPadsTheBodyToTheNextWholeBlock) {
    struct Case {
        std::size_t body, frame;
    };
    // The padding adds at least one byte: 15 becomes 16, 16 becomes 32 and an empty body 16. The
    // header's 8 comes on top.
    for (Case c : {Case{15, 24}, Case{16, 40}, Case{0, 24}}) {
        Pair ends;
        Bytes frame = ends.Encode(Bytes(c.body, 0x41), E::pET_AES);
        EXPECT_EQ(frame.size(), c.frame) << c.body;
        Frame opened;
        ASSERT_EQ(ends.receiver.Decode(frame, opened), FrameCodec::Result::Delivered);
        EXPECT_EQ(opened.payload, Bytes(c.body, 0x41));
    }
}

TEST(FrameCodec, ChecksumIsTheSumOfThePayloadModulo65536) {
    // 300 * 255 = 76500, and 76500 - 65536 = 10964.
    EXPECT_EQ(FrameCodec::CheckSum(Bytes(300, 0xFF)), 10964);
}

TEST(FrameCodec, BodiesTooLongForTheSizeFieldAreRefusedBeforeAnythingIsWritten) {
    Pair ends;
    // Encode appends to the buffer, so a refused call has to leave this byte as the only one.
    Bytes out{0xAA};
    // The size field counts the header too, hence 65535 - 8 = 65527. For AES the largest whole
    // number of blocks within that is 65520, and one byte of it must be padding, hence 65519.
    EXPECT_EQ(FrameCodec::MaxBody(E::pET_NONE), 65527u);
    EXPECT_EQ(FrameCodec::MaxBody(E::pET_AES), 65519u);
    EXPECT_FALSE(ends.sender.Encode(1, E::pET_NONE, Bytes(65528), out));
    EXPECT_FALSE(ends.sender.Encode(1, E::pET_AES, Bytes(65520), out));
    EXPECT_EQ(out, Bytes{0xAA});
    // A refused body uses no sequence number; otherwise the next frame would leave a gap and the
    // peer would refuse it.
    EXPECT_EQ(ends.sender.SendCount(), 0);
    EXPECT_TRUE(ends.sender.Encode(1, E::pET_AES, Bytes(65519), out));
    EXPECT_EQ(out.size(), 1u + 8u + 65520u);
}

TEST(FrameCodec, AFrameCutAtAnyByteIsIncompleteUntilItsLastByteArrives) {
    Pair ends;
    for (E cipher : {E::pET_NONE, E::pET_XOR, E::pET_AES}) {
        Bytes frame = ends.Encode({1, 2, 3, 4, 5, 6, 7, 8, 9}, cipher);
        // The cuts run from an empty buffer to one byte short. An incomplete frame must not move
        // the receive counter, or the whole frame decoded after the loop would have the wrong
        // number.
        for (std::size_t cut = 0; cut < frame.size(); ++cut) {
            Frame opened;
            ASSERT_EQ(ends.receiver.Decode(std::span(frame).first(cut), opened),
                      FrameCodec::Result::Incomplete)
                << cut;
        }
        Frame opened;
        ASSERT_EQ(ends.receiver.Decode(frame, opened), FrameCodec::Result::Delivered);
        EXPECT_EQ(opened.payload, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(opened.cipher, cipher);
    }
}

TEST(FrameCodec, RefusesWhatThePeerMustNotSend) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        const char* reason;
    };
    // Each case edits or replaces a valid frame with sequence 1. The six bytes that are no frame
    // claim a size of 0xADDE = 44510, but their sequence byte 0xEF is already wrong, so the codec
    // refuses them without waiting for the remainder.
    std::vector<Case> cases = {
        {"wrong sequence", [](Bytes& f) { f[3] = 7; }, "sequence error"},
        {"wrong checksum", [](Bytes& f) { f[4] ^= 1; }, "Check sum error"},
        {"header only", [](Bytes& f) { f = {8, 0, 14, 1, 0, 0, 0x59, 0x1B}; }, "without payload"},
        {"size below the header",
         [](Bytes& f) {
             // Three bytes are enough here, as a size of 3 is less than the header's 8.
             f = {3, 0, 14};
         },
         "size error"},
        {"bytes that are no frame, before their claimed size arrives",
         [](Bytes& f) { f = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x11}; }, "sequence error"},
        {"AES payload not whole blocks", [](Bytes& f) { f = {11, 0, 13, 1, 6, 0, 1, 0, 1, 2, 3}; },
         "cipher error"},
    };
    for (const Case& c : cases) {
        Pair ends;
        Bytes frame = ends.Encode({1, 2, 3});
        c.spoil(frame);
        Frame opened;
        EXPECT_EQ(ends.receiver.Decode(frame, opened), FrameCodec::Result::Refused) << c.name;
        EXPECT_NE(ends.receiver.lastError.find(c.reason), std::string::npos)
            << c.name << ": " << ends.receiver.lastError;
        // The counter moved on: the next frame must carry the following number.
        EXPECT_EQ(ends.receiver.RecvCount(), 1) << c.name;
    }
}

TEST(FrameCodec, AnUnknownCipherByteReadsAsPlain) {
    Pair ends;
    Bytes frame = ends.Encode({5, 6});
    // The checksum covers the payload alone, so it still fits after this change to the header.
    frame[2] = 99;
    Frame opened;
    ASSERT_EQ(ends.receiver.Decode(frame, opened), FrameCodec::Result::Delivered);
    EXPECT_EQ(opened.payload, (Bytes{5, 6}));
    EXPECT_EQ(opened.cipher, E::pET_NONE);
}

}  // namespace
