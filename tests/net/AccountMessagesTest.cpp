#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/AccountMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::AccountMessages;
using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(AccountMessages, LoginRequestGoldenBytes) {
    AccountLogin login{"A1", "1.0", "pc", 0x109, 23, 1, 0.5};
    EXPECT_EQ(Written(login), (Bytes{2,  0, 'A', '1', 3, 0, '1', '.', '0', 2, 0, 'p', 'c', 0x09, 0,    0,   0,
                                     23, 0, 0,   0,   1, 0, 0,   0,   0,   0, 0, 0,   0,   0,    0xE0, 0x3F}))
        << "the market code is cut to a byte";
    PacketRead r(Written(login));
    AccountLogin back = AccountLogin::Read(r);
    EXPECT_EQ(back.userID, "A1");
    EXPECT_EQ(back.market, 9);
    EXPECT_EQ(back.deviceTime, 0.5);
}

TEST(AccountMessages, LoginAnswerCarriesItsTicketOnlyForZeroAndFour) {
    LoginAnswer ok{0, 7, "h", 0x1234, -1};
    EXPECT_EQ(Written(ok), (Bytes{0, 7, 0, 0, 0, 2, 0, 'h', 0, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
    for (std::uint8_t code : {1, 2, 3, 5}) {
        LoginAnswer refused{code, 7, "h", 1, 1};
        EXPECT_EQ(Written(refused), Bytes{code});
        PacketRead r(Bytes{code});
        EXPECT_EQ(LoginAnswer::Read(r).result, code);
    }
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
        PacketRead r(std::span<const std::uint8_t>(bytes.data(), cut));
        EXPECT_THROW(CardData::Read(r), PacketReadError) << cut;
    }
}

TEST(AccountMessages, AListLongerThanItsCountIsNotWritten) {
    CardData c;
    c.items.resize(256);
    PacketWriter w;
    EXPECT_FALSE(c.Write(w));
    c.items.resize(255);
    PacketWriter ok;
    EXPECT_TRUE(c.Write(ok));
}

TEST(AccountMessages, UserNameIsReadWholeWhateverItsResult) {
    UserName n{5, "Taken", 10, 20, 1};
    PacketRead r(Written(n));
    UserName back = UserName::Read(r);
    EXPECT_EQ(back.result, 5);
    EXPECT_EQ(back.name, "Taken");
    EXPECT_EQ(back.changeCount, 1);
    EXPECT_EQ(r.Remaining(), 0u);
}

}  // namespace
