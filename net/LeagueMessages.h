#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/AccountMessages.h"

class PacketRead;
class PacketWriter;

// The bodies of the league hand-over: the queue's answers, the lobby's E_MATCH_SERVER that names
// the match server and the match, the match-server login and E_MATCH_DATA with both teams. Read
// and written by the same code on both ends; Read throws PacketReadError for a body shorter than
// its fields, Write returns false when a list is longer than its one-byte count can say.
namespace Net::LeagueMessages {

// A_LEAGUE_MATCHOVER (7107), after its result byte; the gold and cash totals go to the account.
struct LeagueMatchOver {
    int getLeaguePoint = 0, getGold = 0;
    std::uint8_t getWinReward = 0;
    int goldTotal = 0, cashTotal = 0;
    int getItemBoxKey = 0;

    static LeagueMatchOver Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_LEAGUE_WINREWARD (7109), after its result byte.
struct LeagueWinReward {
    int winGaugeCurrentCount = 0, winRewardGroupID = 0, winRewardCurrentStep = 0, winRewardRemainSecond = 0;
    std::vector<int> itemBoxKeys;

    static LeagueWinReward Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// A_LEAGUE_WINGAUGE (7111), after its result byte: one box key.
struct LeagueWinGauge {
    int winGaugeCurrent = 0, winGaugeMax = 0, winGaugeRewardID = 0;
    std::vector<int> itemBoxKeys;

    static LeagueWinGauge Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// One player of the ranking or the match history; the history's users carry no rank.
struct LeagueUser {
    int userKey = 0;
    std::uint8_t division = 0;
    int leaguePoint = 0, leagueRank = 0;
    std::string userName;
    int userNation = 0, userExp = 0;
    int emblemBack = 0, emblemIcon = 0, emblemDeco = 0;

    static LeagueUser Read(PacketRead& r, bool withRank);
    void Write(PacketWriter& w, bool withRank) const;
};

// A_LEAGUE_RANKER (7113): no result byte; a 16-bit count of users.
struct LeagueRanker {
    std::uint8_t bPrev = 0;
    std::vector<LeagueUser> users;

    static LeagueRanker Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

struct LeagueMatchHistory {
    enum class Result : std::uint8_t { win = 0, lose = 1, draw = 2 };

    // The user of the key, or the first other user (the opponent); null when none is.
    const LeagueUser* GetMyTeam(int key) const;
    const LeagueUser* GetDestTeam(int key) const;
    // The score of the key's user; 0 for a key of neither.
    int GetScore(int key) const;

    int matchIndex = 0;
    std::uint8_t matchResult = 0;
    int obtainLeaguePoint = 0, goodPlayUserKey = 0, matchEndSecond = 0;
    std::array<int, 2> matchScore{};
    std::array<LeagueUser, 2> matchUser;
};

// A_LEAGUE_MATCHHISTORY (7115): no result byte; a byte count of matches.
struct LeagueMatchHistoryList {
    std::vector<LeagueMatchHistory> matches;

    static LeagueMatchHistoryList Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

struct LeaguePlayer {
    int playerID = 0, costumeID = 0;
    std::uint8_t playerLv = 0, position = 0, index = 0;
};

// A_LEAGUE_MATCHHISTORY_LINEUP (7117): no result byte.
struct LeagueMatchHistoryLineup {
    // The first lineup for the first key, the second for any other.
    const std::vector<LeaguePlayer>& GetLineup(int key) const {
        return key == userKey[0] ? player1 : player2;
    }

    int matchIndex = 0;
    std::array<int, 2> userKey{};
    std::vector<LeaguePlayer> player1, player2;

    static LeagueMatchHistoryLineup Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// E_MATCH_SERVER (7122): where the match is played and which match it is.
struct MatchSvrInfo {
    int matchUID = 0;
    std::uint8_t matchMode = 0;
    std::string matchSvrAdress;  // ASCII
    std::uint16_t matchSvrPort = 0;

    static MatchSvrInfo Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// One card of a team in E_MATCH_DATA. Position and index are the pitcher's when the card is a
// pitcher, else the batter's.
struct MatchPlayer {
    int playerID = 0;
    int playerLv = 0;
    int position = 0;
    int index = 0;
    int costumeID = 0;
};

struct MatchTeam {
    int userKey = 0;
    std::uint8_t division = 0;
    int leaguePoint = 0;
    std::string userName;
    int country = 0;
    int userExp = 0;
    std::array<int, 3> emblem{};  // back, icon, decoration
    std::vector<MatchPlayer> listPlayer;

    void AddPlayer(int id, int level, int position, int index, int costume = 0);
    void Clear() { listPlayer.clear(); }
};

// E_MATCH_DATA (10003): both teams, and which of them is the receiving client's.
struct MatchData {
    std::uint8_t matchMode = 0;  // a GameMode: Practice 0, Versus 1, Event 2, Tutorial 3
    std::uint8_t matchStyle = 0;
    int matchStadiumID = 0;
    bool awayIsUser = false;
    bool homeIsUser = false;
    MatchTeam away;
    MatchTeam home;

    static MatchData Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

// R_ACCOUNT_LOGIN (10001) of the match server: the lobby login's seven fields and the match id.
struct MatchLogin {
    AccountMessages::AccountLogin account;
    int matchUID = 0;

    static MatchLogin Read(PacketRead& r);
    bool Write(PacketWriter& w) const;
};

}  // namespace Net::LeagueMessages
