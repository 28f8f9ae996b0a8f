#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/AccountMessages.h"
#include "net/LeagueMessages.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Result.h"

class PacketRead;

namespace Net {

// The lobby message catalogue of the account range: a sender per request (OnSend_), which takes
// the request's lock and queues its body, and a parser per answer or event (OnRecv_), which
// releases the lock of its request and reads the body into the record it is given. A request that
// cannot be queued releases its lock again and returns Failed at once; one whose id is still
// locked returns Locked and sends nothing. Parsers return the body's result byte as the server
// code; a failed result leaves the record as the body gave it, for the caller not to apply.
class GProtocol {
  public:
    // The data messages a login needs: E_LOAD_GAMEDATA and E_LOAD_CARDDATA.
    static constexpr std::uint8_t loginPacketCount = 2;

    static Result OnSend_R_ACCOUNT_LOGIN(const AccountMessages::AccountLogin& login);
    static Result OnSend_R_ACCOUNT_CREATE(int nationNo);
    static Result OnSend_R_USER_NAME(const std::string& userName);

    // Reads the result and, for 0 and 4, the lobby address and the reconnect ticket.
    static Result OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader, AccountMessages::LoginAnswer& out);
    static Result OnRecv_A_ACCOUNT_CREATE(PacketRead& reader);
    // Each counts one data message of the login (GServer).
    static Result OnRecv_E_LOAD_GAMEDATA(PacketRead& reader, AccountMessages::GameData& out);
    static Result OnRecv_E_LOAD_CARDDATA(PacketRead& reader, AccountMessages::CardData& out);
    static Result OnRecv_A_USER_NAME(PacketRead& reader, AccountMessages::UserName& out);
    static Result OnRecv_E_ALRET(PacketRead& reader, AccountMessages::Alerts& out);
    // The logout reason: 0 a login elsewhere, 1 maintenance.
    static std::uint8_t OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader);

    // The league queue and the hand-over to the match server.
    using MatchSvrInfo = LeagueMessages::MatchSvrInfo;
    using MatchData = LeagueMessages::MatchData;
    using MatchTeam = LeagueMessages::MatchTeam;
    using MatchPlayer = LeagueMessages::MatchPlayer;
    static Result OnSend_R_LEAGUE();
    static Result OnSend_R_LEAGUE_START();
    static Result OnSend_R_LEAGUE_END();
    static Result OnSend_R_LEAGUE_MATCHOVER();
    static Result OnSend_R_LEAGUE_WINREWARD();
    static Result OnSend_R_LEAGUE_WINGAUGE();
    static Result OnSend_R_LEAGUE_MATCHHISTORY();
    static Result OnSend_R_LEAGUE_RANKER(std::uint8_t bPrev, int page);
    static Result OnSend_R_LEAGUE_MATCHHISTORY_LINEUP(int matchIndex, int p1, int p2);
    static Result OnSend_R_LEAGUE_Q_ENTER();
    static Result OnSend_R_LEAGUE_Q_EXIT();
    // The match-server login: the lobby login's fields and the match id, without a cipher, in the
    // match server's lock list and queue.
    static Result OnSend_R_ACCOUNT_LOGIN(const AccountMessages::AccountLogin& login, int matchUID);
    // The league answers marked "read always" build their record whatever the result byte; the
    // match-over answer also sets the account's gold and cash totals.
    static Result OnRecv_A_LEAGUE(PacketRead& reader, LeagueMessages::LeagueInfo& out);
    static Result OnRecv_A_LEAGUE_START(PacketRead& reader);
    static Result OnRecv_A_LEAGUE_END(PacketRead& reader, int& itemBoxKey);
    static Result OnRecv_A_LEAGUE_MATCHOVER(PacketRead& reader, LeagueMessages::LeagueMatchOver& out);
    static Result OnRecv_A_LEAGUE_WINREWARD(PacketRead& reader, LeagueMessages::LeagueWinReward& out);
    static Result OnRecv_A_LEAGUE_WINGAUGE(PacketRead& reader, LeagueMessages::LeagueWinGauge& out);
    // Always OK.
    static Result OnRecv_A_LEAGUE_RANKER(PacketRead& reader, std::uint8_t& bPrev,
                                         std::vector<LeagueMessages::LeagueUser>& out);
    // Server code 1 for an empty history.
    static Result OnRecv_A_LEAGUE_MATCHHISTORY(PacketRead& reader,
                                               std::vector<LeagueMessages::LeagueMatchHistory>& out);
    static Result OnRecv_A_LEAGUE_MATCHHISTORY_LINEUP(PacketRead& reader,
                                                      LeagueMessages::LeagueMatchHistoryLineup& out);
    // The result, then the expected search seconds whatever the result.
    static Result OnRecv_A_LEAGUE_Q_ENTER(PacketRead& reader, int& searchSecond);
    static Result OnRecv_A_LEAGUE_Q_EXIT(PacketRead& reader);
    static Result OnRecv_E_MATCH_SERVER(PacketRead& reader, MatchSvrInfo& svrInfo);
    // The match server's login answer (10002).
    static Result OnRecv_A_ACCOUNT_LOGIN_AX(PacketRead& reader);
    static Result OnRecv_E_MATCH_DATA(PacketRead& reader, MatchData& matchData);
};

}  // namespace Net
