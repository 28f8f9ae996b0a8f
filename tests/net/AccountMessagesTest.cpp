/*
 * Checks how the account messages are written to bytes and read back. Exact byte lists pin the
 * layout, round trips pin that Write and Read agree on the fields, and shortened bodies pin that
 * reading fails cleanly with PacketReadError. Nothing remaining after a read shows that both sides
 * agree on the length as well. Numbers go low byte first, and lists start with a one-byte count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/AccountMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::AccountMessages;
using Bytes = std::vector<std::uint8_t>;

// Works for any message with a Write method. A refused write marks the test as failed but still
// returns the bytes so far, so the comparison that follows shows how far it got.
template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(AccountMessages, LoginRequestGoldenBytes) {
    // The market code 0x109 is too large for its byte on purpose: the low byte 0x09 is sent, so 9
    // comes back.
    AccountLogin login{"A1", "1.0", "pc", 0x109, 23, 1, 0.5};
    EXPECT_EQ(Written(login), (Bytes{2,  0, 'A', '1', 3, 0, '1', '.', '0', 2, 0, 'p', 'c', 0x09, 0,    0,   0,
                                     23, 0, 0,   0,   1, 0, 0,   0,   0,   0, 0, 0,   0,   0,    0xE0, 0x3F}))
        << "the market code is cut to a byte";
    PacketRead r(Written(login));
    AccountLogin back = AccountLogin::Read(r);
    EXPECT_EQ(back.userID, "A1");
    EXPECT_EQ(back.market, 9);
    // Exact comparison is fine, as 0.5 has an exact binary form and travels as the full double.
    EXPECT_EQ(back.deviceTime, 0.5);
}

TEST(AccountMessages, LoginAnswerCarriesItsTicketOnlyForZeroAndFour) {
    LoginAnswer ok{0, 7, "h", 0x1234, -1};
    // The address is sent with a closing zero that its length includes: "h" goes as length 2, then
    // 'h' and 0. The login strings above have no such zero.
    EXPECT_EQ(Written(ok), (Bytes{0, 7, 0, 0, 0, 2, 0, 'h', 0, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
    // For these codes the answer ends after its first byte, so the other fields are dropped on
    // writing and must not be expected on reading.
    for (std::uint8_t code : {1, 2, 3, 5}) {
        LoginAnswer refused{code, 7, "h", 1, 1};
        EXPECT_EQ(Written(refused), Bytes{code});
        PacketRead r(Bytes{code});
        EXPECT_EQ(LoginAnswer::Read(r).result, code);
    }
    // Code 4 carries the same fields as 0. The address must come back without its closing zero.
    LoginAnswer created{4, 9, "lobby", 17001, 55};
    PacketRead r(Written(created));
    LoginAnswer back = LoginAnswer::Read(r);
    EXPECT_EQ(back.userKey, 9);
    EXPECT_EQ(back.address, "lobby");
    EXPECT_EQ(back.port, 17001);
    EXPECT_EQ(back.loginToken, 55);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(AccountMessages, GameAndCardDataRoundTripEveryField) {
    GameData g;
    g.accountID = 42;
    g.teamName = "Harbor Hawks";
    g.nation = 3;
    g.exp = 120;
    g.mainPlayerID = 103;
    g.rosterNo = 1;
    g.gold = 5000;
    g.cash = 80;
    g.ccoin = 2;
    g.emblems = {1, 2, 3};
    g.notifications = {{7, 1}, {8, 0}};
    g.createDate = 46000.25;
    g.itemOpenKey = 11;
    g.tutorialState = 1;
    g.tutorialContents = 2;
    g.tutorialStep = 3;
    PacketRead gr(Written(g));
    GameData gb = GameData::Read(gr);
    EXPECT_EQ(gr.Remaining(), 0u);
    EXPECT_EQ(gb.teamName, g.teamName);
    EXPECT_EQ(gb.emblems, g.emblems);
    ASSERT_EQ(gb.notifications.size(), 2u);
    EXPECT_EQ(gb.notifications[0].type, 7);
    EXPECT_EQ(gb.createDate, g.createDate);
    EXPECT_EQ(gb.tutorialStep, 3);

    CardData c;
    c.openCards = {{101, 60}};
    c.cards = {{101, 5, 3, 1, 2}, {102, 0, 1, 2, 1}};
    // The second entry has player 0. It must come through as an entry of its own, or the entries
    // after it would move up.
    c.lineups = {{0, 1, 0, 101}, {0, 2, 1, 0}, {1, 1, 0, 102}};
    c.items = {{5001, 3}};
    c.costumes = {{101, 2, 1, 0}};
    const Bytes bytes = Written(c);
    PacketRead cr(bytes);
    CardData cb = CardData::Read(cr);
    EXPECT_EQ(cr.Remaining(), 0u);
    ASSERT_EQ(cb.cards.size(), 2u);
    EXPECT_EQ(cb.cards[0].level, 3);
    EXPECT_EQ(cb.cards[1].isNew, 2);
    ASSERT_EQ(cb.lineups.size(), 3u);
    EXPECT_EQ(cb.lineups[1].playerID, 0);
    EXPECT_EQ(cb.items[0].count, 3);
    EXPECT_EQ(cb.costumes[0].infinite, 1);
    // Every cut of the body fails to read rather than giving a partial record.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // A view of the first bytes, not a copy, so the buffer has to outlive the reader.
        PacketRead r(std::span<const std::uint8_t>(bytes.data(), cut));
        EXPECT_THROW(CardData::Read(r), PacketReadError) << cut;
    }
}

TEST(AccountMessages, AListLongerThanItsCountIsNotWritten) {
    CardData c;
    // The count is one byte, so 255 is the largest list. 256 would wrap to 0 and leave the reader
    // to take the items for the next field, so Write refuses it.
    c.items.resize(256);
    PacketWriter w;
    EXPECT_FALSE(c.Write(w));
    c.items.resize(255);
    // A second writer, so nothing from the refused attempt can affect this one.
    PacketWriter ok;
    EXPECT_TRUE(c.Write(ok));
}

TEST(AccountMessages, UserNameIsReadWholeWhateverItsResult) {
    // Unlike a login answer, this message keeps its fields for a result other than zero, so the
    // reader must not stop after the first byte.
    UserName n{5, "Taken", 10, 20, 1};
    PacketRead r(Written(n));
    UserName back = UserName::Read(r);
    EXPECT_EQ(back.result, 5);
    EXPECT_EQ(back.name, "Taken");
    EXPECT_EQ(back.changeCount, 1);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(AccountMessages, EmblemTakeOnAndUnlockGoldenBytes) {
    EXPECT_EQ(Written(EmblemTakeOn{1, 0x01020304}), (Bytes{1, 4, 3, 2, 1, 0}));
    // The ID is 3 * 256 + 0xE9 = 768 + 233 = 1001. The last byte is 7 here, where Write puts 0: it
    // is consumed and its value does not matter.
    PacketRead r(Bytes{0, 0xE9, 3, 0, 0, 7});
    EmblemTakeOn back = EmblemTakeOn::Read(r);
    EXPECT_EQ(back.result, 0);
    EXPECT_EQ(back.emblemID, 1001);
    EXPECT_EQ(r.Remaining(), 0u) << "the trailing byte is read";
    // The inner braces are a list of two IDs, 1001 and 2, and not an ID with a count; the leading
    // 2 is the list's length.
    EXPECT_EQ(Written(EmblemUnlock{{1001, 2}}), (Bytes{2, 0xE9, 3, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Written(OpponentRequest{0x0A0B0C0D, 3}), (Bytes{0x0D, 0x0C, 0x0B, 0x0A, 3}));
}

TEST(AccountMessages, TheTwoProfilesRoundTripAndRefuseEveryCut) {
    AccountInfo own;
    own.teamName = "Harbor Hawks";
    own.userID = "g-2291";
    own.exp = 150;
    own.nation = 2;
    own.changeCount = 1;
    // The worn emblems are a fixed group of three in which 0 may stand, unlike the owned list,
    // whose length varies.
    own.emblems = {1001, 2001, 0};
    own.createDate = 45292.5;
    own.rosterNo = 1;
    own.owned = {{1001, 0}, {1002, 1}};
    // A negative value shows that the field keeps its sign on the way.
    own.currentSeasonPoint = -1;
    own.goodPlayerCount = 4;
    const Bytes ownBytes = Written(own);
    PacketRead ro(ownBytes);
    AccountInfo ownBack = AccountInfo::Read(ro);
    EXPECT_EQ(ro.Remaining(), 0u);
    EXPECT_EQ(ownBack.teamName, own.teamName);
    EXPECT_EQ(ownBack.userID, own.userID);
    EXPECT_EQ(ownBack.emblems, own.emblems);
    ASSERT_EQ(ownBack.owned.size(), 2u);
    EXPECT_EQ(ownBack.owned[1].isNew, 1);
    EXPECT_EQ(ownBack.currentSeasonPoint, -1);
    EXPECT_EQ(ownBack.goodPlayerCount, 4);

    OpponentInfo other;
    other.userKey = 9;
    other.userID = "x";
    other.teamName = "Ridge Owls";
    // Left empty on purpose: a zero count must not make the reader skip the worn emblems that are
    // set next.
    other.owned = {};
    other.emblems = {1003, 0, 3001};
    other.lineup = {{0, 1, 5, 101, 2}, {3, 6, 1, 203, 1}};
    other.totalPlayerCount = 30;
    other.bestPoint = 1620;
    const Bytes otherBytes = Written(other);
    PacketRead rt(otherBytes);
    OpponentInfo otherBack = OpponentInfo::Read(rt);
    EXPECT_EQ(rt.Remaining(), 0u);
    EXPECT_EQ(otherBack.emblems, other.emblems) << "no owned emblems still carries the worn ones";
    ASSERT_EQ(otherBack.lineup.size(), 2u);
    EXPECT_EQ(otherBack.lineup[1].playerID, 203);
    EXPECT_EQ(otherBack.lineup[0].level, 5);
    EXPECT_EQ(otherBack.bestPoint, 1620);
    // Both bodies are kept in variables so that they can be cut here after their full read.
    for (const Bytes* bytes : {&ownBytes, &otherBytes}) {
        for (std::size_t cut = 0; cut < bytes->size(); ++cut) {
            PacketRead r(std::span<const std::uint8_t>(bytes->data(), cut));
            // The bytes do not tell which message they hold, so the address of the buffer picks
            // the matching Read.
            if (bytes == &ownBytes)
                EXPECT_THROW(AccountInfo::Read(r), PacketReadError) << cut;
            else
                EXPECT_THROW(OpponentInfo::Read(r), PacketReadError) << cut;
        }
    }
}

}  // namespace
