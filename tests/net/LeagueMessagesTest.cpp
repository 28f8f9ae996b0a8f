/*
 * Checks the league messages in two ways. Samples are written and compared with given bytes or
 * sizes, and answer bodies go to the GProtocol handlers, which take a reader and fill the caller's
 * object. Where an answer starts with a result byte, Prefixed puts it in front of a written
 * message. One handler also changes the shared UserInfo account, so its test drops the singletons
 * when it is done.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/SingletonRegistry.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace {

using namespace Net::LeagueMessages;
using Bytes = std::vector<std::uint8_t>;

template <typename T>
Bytes Written(const T& message) {
    PacketWriter w;
    EXPECT_TRUE(message.Write(w));
    return w.Bytes();
}

TEST(LeagueMessages, MatchServerGoldenBytes) {
    const MatchSvrInfo info{0x01020304, 1, "h1", 7701};
    // The host has one byte per character after its two-byte length, unlike the user names further
    // down, which take two. The port is two bytes: 7701 is 0x1E15, sent as 15 1E.
    EXPECT_EQ(Written(info), (Bytes{4, 3, 2, 1, 1, 2, 0, 'h', '1', 0x15, 0x1E}));
    PacketRead r(Written(info));
    const MatchSvrInfo back = MatchSvrInfo::Read(r);
    EXPECT_EQ(back.matchUID, info.matchUID);
    EXPECT_EQ(back.matchSvrAdress, "h1");
    EXPECT_EQ(back.matchSvrPort, 7701);
}

TEST(LeagueMessages, MatchLoginIsTheLobbyLoginAndTheMatchId) {
    const MatchLogin login{{"A", "1", "d", 1, 2, 0, 0.0}, 9};
    const Bytes bytes = Written(login);
    // Three texts of a two-byte length and one character, three ints, an eight-byte number and the
    // match id: 9 + 12 + 8 + 4 = 33.
    ASSERT_EQ(bytes.size(), 3u * 3 + 3 * 4 + 8 + 4);
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{9, 0, 0, 0}));
    PacketRead r(bytes);
    EXPECT_EQ(MatchLogin::Read(r).matchUID, 9);
}

// Two unlike teams: away has an emblem and one player, home has neither, and only home is marked
// as a user. Reading or writing the sides the wrong way round therefore changes the bytes.
MatchData TwoTeams() {
    MatchData data;
    data.matchMode = 1;
    data.matchStadiumID = 3;
    data.homeIsUser = true;
    data.away.userKey = 11;
    data.away.userName = "A";
    data.away.emblem = {1, 2, 3};
    data.away.AddPlayer(100, 5, 1, 0, 7);
    data.home.userKey = 12;
    data.home.userName = "H";
    return data;
}

TEST(LeagueMessages, MatchDataGoldenBytes) {
    // The mode takes two bytes and the stadium four; the two user flags follow, away before home.
    const Bytes header{1, 0, 3, 0, 0, 0, 0, 1};
    const Bytes away{11, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 'A', 0, 0, 0, 0, 0,
                     0,  0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0,   3, 0, 0, 0};
    const Bytes home{12, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 'H', 0, 0, 0, 0, 0,
                     0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 0};
    const Bytes players{1, 100, 0, 0, 0, 5, 1, 0, 7, 0, 0, 0, 0};
    Bytes expected = header;
    // Both team blocks come before the first player list. The lists close the body: a count of 1
    // with away's player, then a count of 0 for home.
    for (const Bytes* part : {&away, &home, &players})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(Written(TwoTeams()), expected);
    PacketRead r(expected);
    const MatchData back = MatchData::Read(r);
    EXPECT_FALSE(back.awayIsUser);
    EXPECT_TRUE(back.homeIsUser);
    ASSERT_EQ(back.away.listPlayer.size(), 1u);
    EXPECT_EQ(back.away.listPlayer[0].costumeID, 7);
    EXPECT_TRUE(back.home.listPlayer.empty());
}

TEST(LeagueMessages, EveryTruncatedBodyFailsToRead) {
    const Bytes data = Written(TwoTeams());
    const Bytes server = Written(MatchSvrInfo{1, 1, "host", 1});
    // Runs over each length short of the whole, from 0 up. Even the body without its last byte,
    // home's player count, has to throw.
    for (std::size_t n = 0; n < data.size(); ++n) {
        PacketRead r(std::span(data.data(), n));
        EXPECT_THROW(MatchData::Read(r), PacketReadError) << n << " bytes";
    }
    for (std::size_t n = 0; n < server.size(); ++n) {
        PacketRead r(std::span(server.data(), n));
        EXPECT_THROW(MatchSvrInfo::Read(r), PacketReadError) << n << " bytes";
    }
}

TEST(LeagueMessages, APlayerListLongerThanItsCountIsNotWritten) {
    MatchData data = TwoTeams();
    // 256 players are one more than the list's one-byte count can hold.
    for (int i = 0; i < 256; ++i) data.home.AddPlayer(i, 1, 1, 0);
    PacketWriter w;
    EXPECT_FALSE(data.Write(w));
}

// Builds the body of an answer: the result byte, then the message as its own Write puts it.
Bytes Prefixed(std::uint8_t result, const Bytes& body) {
    Bytes out{result};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(LeagueMessages, TheLeagueAnswerIsReadWholeWhateverItsResult) {
    LeagueInfo info;
    info.leageuState = LeagueState::NeedEnd;
    info.leaugePoint = 1200;
    info.winRewardHas = 1;
    info.leagueRemainSecond = 3600;
    // A state byte, four ints, a flag byte and four more ints: 34 bytes.
    EXPECT_EQ(Written(info).size(), 1u + 4 * 4 + 1 + 4 * 4);
    PacketRead r(Prefixed(7, Written(info)));
    LeagueInfo back;
    const Net::Result result = Net::GProtocol::OnRecv_A_LEAGUE(r, back);
    EXPECT_EQ(result.server(), 7);
    EXPECT_EQ(back.leageuState, LeagueState::NeedEnd);
    EXPECT_EQ(back.leaugePoint, 1200);
    // The seconds left become running timers when the answer is read: 3600 has just started, while
    // 0 has expired at once.
    EXPECT_FALSE(back.tLeagueTimer.isExpire());
    EXPECT_TRUE(back.tWinRewardTimer.isExpire()) << "0 seconds left";
    Bytes unknown = Written(info);
    // Byte 0 is the state. A number that is not a known state turns into Invalid instead of being
    // kept as it is.
    unknown[0] = 200;
    PacketRead u(unknown);
    EXPECT_EQ(LeagueInfo::Read(u).leageuState, LeagueState::Invalid);
}

TEST(LeagueMessages, TheMatchOverAnswerSetsTheAccountsMoney) {
    const LeagueMatchOver over{15, 300, 1, 5300, 42, 9};
    PacketRead r(Prefixed(0, Written(over)));
    LeagueMatchOver back;
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_LEAGUE_MATCHOVER(r, back).isOK());
    EXPECT_EQ(back.getItemBoxKey, 9);
    // The handler stores the totals from the answer in the account itself, beside filling the
    // caller's object.
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), 5300);
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), 42);
    // UserInfo::Inst() outlives this test, so it is dropped to keep the money set above from
    // reaching the next one. Only EXPECTs stand before this call, so a failed check does not skip
    // it.
    SingletonRegistry::DropThread();
}

TEST(LeagueMessages, ListsKeepTheirOrderAndEmptyOnesAreReported) {
    // The keys are not in rising order, so a list sorted on the way would be noticed.
    const LeagueWinReward reward{4, 1, 2, 60, {30, 10, 20}};
    PacketRead r(Prefixed(0, Written(reward)));
    LeagueWinReward back;
    Net::GProtocol::OnRecv_A_LEAGUE_WINREWARD(r, back);
    EXPECT_EQ(back.itemBoxKeys, (std::vector<int>{30, 10, 20}));

    PacketRead noUsers(Bytes{1, 0, 0});
    std::uint8_t prev = 0;
    // Starts with one user in the list, so the handler has to clear what it was given and not
    // merely add nothing.
    std::vector<LeagueUser> users{LeagueUser{}};
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_LEAGUE_RANKER(noUsers, prev, users).isOK());
    EXPECT_EQ(prev, 1);
    EXPECT_TRUE(users.empty());

    PacketRead noMatches(Bytes{0});
    std::vector<LeagueMatchHistory> history;
    // The history body has no result byte of its own; it starts with the list's count. The handler
    // itself makes the result 1 out of a count of zero.
    EXPECT_EQ(Net::GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY(noMatches, history).server(), 1);

    LeagueMatchHistoryList one;
    one.matches.resize(1);
    one.matches[0].matchScore = {3, 5};
    one.matches[0].matchUser[1].userName = "B";
    PacketRead oneMatch(Written(one));
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY(oneMatch, history).isOK());
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].matchScore[1], 5);
    EXPECT_EQ(history[0].matchUser[1].userName, "B");
    EXPECT_EQ(history[0].matchUser[1].leagueRank, 0) << "history users carry no rank";
}

TEST(LeagueMessages, ALineupOfTheHistoryReadsPlayersInWireOrder) {
    // id, level, position, index, costume
    const Bytes body{7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 100, 0, 0, 0, 5, 2, 3, 9, 0, 0, 0, 0};
    // The body is three ints, a count of 1 with an eleven-byte player (id, three single bytes,
    // costume), and a count of 0 for the second side. The level, position and index all differ, so
    // mixed-up bytes show below.
    PacketRead r(body);
    LeagueMatchHistoryLineup lineup;
    Net::GProtocol::OnRecv_A_LEAGUE_MATCHHISTORY_LINEUP(r, lineup);
    ASSERT_EQ(lineup.player1.size(), 1u);
    EXPECT_EQ(lineup.player1[0].playerLv, 5);
    EXPECT_EQ(lineup.player1[0].position, 2);
    EXPECT_EQ(lineup.player1[0].index, 3);
    EXPECT_EQ(lineup.player1[0].costumeID, 9);
    EXPECT_TRUE(lineup.player2.empty());
    // Writing it again gives the same 25 bytes, so the read kept each field.
    EXPECT_EQ(Written(lineup), body);
}

}  // namespace
