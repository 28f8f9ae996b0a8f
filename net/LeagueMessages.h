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
