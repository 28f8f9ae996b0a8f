/*
 * Checks the AES cipher's padding, error messages and hex helpers, then the byte order of a Guid
 * on the wire and the limits of the packet writer. The cipher is compared with a published block
 * and with its own round trip, while the Guid is written with PacketWriter and read back with
 * PacketRead. Each test builds its own objects, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/AESCipher.h"
#include "net/Guid.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using com::tamsk::crypt::AESCipher;
using com::tamsk::crypt::CipherArgumentError;

TEST(AESCipher, EachConnectionGetsItsOwnRandomKey) {
    AESCipher a, b;
    EXPECT_EQ(a.GetKey().size(), 16u);
    EXPECT_NE(a.GetKey(), b.GetKey());
}

TEST(AESCipher, MatchesTheStandardAes128EcbVector) {
    // FIPS-197 appendix C.1, with the PKCS#7 block after it.
    AESCipher cipher(std::span<const std::uint8_t, 16>(
        Bytes{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f}
            .data(),
        16));
    Bytes plain{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    Bytes sealed = cipher.Encrypt(plain);
    // Sixteen bytes already fill one block, so the padding adds a whole second one: 16 + 16 = 32.
    ASSERT_EQ(sealed.size(), 32u);
    EXPECT_EQ(AESCipher::byte2Hex(std::span(sealed).first(16)), "69C4E0D86A7B0430D8CDB78070B4C55A");
    EXPECT_EQ(cipher.Decrypt(sealed), plain);
}

TEST(AESCipher, ReportsBadInputWithItsMessages) {
    AESCipher cipher;
    // Joins what() and param() with a bar, so one comparison checks both. An exception of another
    // type is not caught here and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const CipherArgumentError& e) {
            return std::string(e.what()) + "|" + e.param();
        }
        return std::string("no error");
    };
    // Fifteen bytes are not a whole number of 16-byte blocks.
    EXPECT_EQ(message([&] { cipher.Decrypt(Bytes(15)); }), "text is not a valid string!(Decrypt)|text");
    EXPECT_EQ(message([&] { cipher.Decrypt(Bytes(16)); }), "text is not a valid string!(Decrypt)|text");
    EXPECT_EQ(message([&] { cipher.Decrypt(std::string_view{}); }), "text is not null.|text");
    EXPECT_EQ(message([&] { AESCipher::hex2Byte("0G"); }), "hex is not a valid hex number!|hex");
}

TEST(AESCipher, TextFormsAndHexHelpers) {
    AESCipher cipher("0123456789abcdef", "iv");
    std::string hex = cipher.Encrypt(std::string_view("hello"));
    // Five bytes pad to one block of 16, and each byte takes two hex digits.
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_EQ(AESCipher::byte2Hex(AESCipher::hex2Byte(hex)), hex);
    EXPECT_EQ(AESCipher::byte2Hex(Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(AESCipher::EncryptXOR(Bytes{0x0F, 0xF0}, 0xFF), (Bytes{0xF0, 0x0F}));
}

TEST(Guid, TravelsWithItsFirstThreeGroupsLittleEndian) {
    std::optional<Guid> guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    ASSERT_TRUE(guid);
    PacketWriter w;
    w.Serialize(*guid);
    // The groups of 4, 2 and 2 bytes are reversed, so 00112233 goes out as 33 22 11 00; the last
    // eight bytes keep their written order.
    EXPECT_EQ(w.Bytes(), (Bytes{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xaa, 0xbb, 0xcc,
                                0xdd, 0xee, 0xff}));
    PacketRead r(w.Bytes());
    EXPECT_EQ(r.ReadGuid(), *guid);
    EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_FALSE(Guid::Parse("00112233-4455-6677-8899-aabbccddeefg"));
    EXPECT_FALSE(Guid::Parse("0011223344556677"));
}

TEST(PacketWriter, ATextTooLongForItsCountRefusesTheWholePacket) {
    PacketWriter w;
    // A character takes two bytes: 32767 of them make 65534, which a two-byte count still holds,
    // while 32768 make 65536, one too many.
    w.Serialize(std::string(32767, 'a'));
    EXPECT_FALSE(w.isRefused());
    w.Serialize(std::string(32768, 'a'));
    EXPECT_TRUE(w.isRefused());
    // The refused text added nothing, so the size is still that of the first one.
    EXPECT_EQ(w.Size(), 2u + 2 * 32767u);
    PacketWriter a;
    a.SerializeA(std::string(65536, 'a'));
    EXPECT_TRUE(a.isRefused());
}

TEST(PacketWriter, AWriterWithoutManagerSendsNothing) {
    PacketWriter w;
    w.Serialize(1);
    EXPECT_FALSE(w.SendPacketEx(false));
    EXPECT_FALSE(w.SendPacketAx(true));
}

}  // namespace
