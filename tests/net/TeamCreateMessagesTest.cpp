/*
 * Checks the account answer's bytes, its round trip and its refusal when cut short.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/TeamCreateMessages.h"

namespace {

using Net::TeamCreateMessages::AccountIdAnswer;
using Bytes = std::vector<std::uint8_t>;

TEST(TeamCreateMessages, AccountIdAnswerGoldenBytesAndRoundTrip) {
    AccountIdAnswer answer;
    answer.result = 0;
    // The initializer follows the struct's order, which is not the wire's: division 3 stands sixth
    // here but goes out straight after the name.
    answer.info = {"U1", "Ab", 7, 2, 300, 3, 1500, 9};
    PacketWriter w;
    ASSERT_TRUE(answer.Write(w));
    // Both texts are led by a two-byte length counted in bytes. "U1" takes 2, while "Ab" takes 4
    // because each of its letters fills two bytes.
    const Bytes expected{0,    2, 0, 'U', '1', 4, 0, 'A', 0,    'b', 0, 3, 7, 0, 0, 0,
                         0x2C, 1, 0, 0,   2,   0, 0, 0,   0xDC, 5,   0, 0, 9, 0, 0, 0};
    EXPECT_EQ(w.Bytes(), expected) << "result, ascii id, text name, division, key, exp, nation, points, date";
    PacketRead r(w.Bytes());
    AccountIdAnswer back = AccountIdAnswer::Read(r);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(back.info.UID, "U1");
    EXPECT_EQ(back.info.userName, "Ab");
    EXPECT_EQ(back.info.division, 3);
    EXPECT_EQ(back.info.userKey, 7);
    EXPECT_EQ(back.info.userExp, 300);
    EXPECT_EQ(back.info.nation, 2);
    EXPECT_EQ(back.info.leaguePoint, 1500);
    EXPECT_EQ(back.info.lastDate, 9);
}

TEST(TeamCreateMessages, AShortAccountIdAnswerIsRefused) {
    // The id announces two bytes and only one follows.
    PacketRead r(Bytes{1, 2, 0, 'U'});
    EXPECT_THROW(AccountIdAnswer::Read(r), PacketReadError);
}

}  // namespace
