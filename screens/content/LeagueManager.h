#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "match/characters/FieldType.h"
#include "net/LeagueInfo.h"
#include "net/LeagueMessages.h"
#include "screens/content/LeagueMatchResultInfo.h"

class DataManager;

namespace Net::MatchMessages {
struct MatchEnd;
}

// League state and its match data.
class LeagueManager {
  public:
    // This thread's one instance (see Singleton).
    static LeagueManager& Inst();

    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // The match data of league versus play; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchDataMgr() const { return matchDataMgr_; }

    // The hand-over to the match server: where the found match is played, and both teams.
    Net::LeagueMessages::MatchSvrInfo svrInfo;
    Net::LeagueMessages::MatchData matchData;
    // The last net-play match's result, filled from the match server's end message.
    LeagueMatchResultInfo matchResultInfo;
    // Fills matchResultInfo from the end message and tells its listener.
    void OnMatchEnd(const Net::MatchMessages::MatchEnd& end);
    // A match played on this device alone has no server to report its end: its result is the
    // final score seen from the user's side, with no reward, and its listener is told.
    void OnLocalMatchEnd(int awayScore, int homeScore, FieldType mySide);

    // The league records as the lobby's answers left them. leagueInfo marks freshness: the league
    // scene drops it when it goes, so every visit asks again. The three one-shot answers are
    // cleared by the main screen once applied.
    std::optional<Net::LeagueMessages::LeagueInfo> leagueInfo;
    std::optional<Net::LeagueMessages::LeagueMatchOver> leagueMatchOver;
    std::optional<Net::LeagueMessages::LeagueWinReward> leagueWinReward;
    std::optional<Net::LeagueMessages::LeagueWinGauge> leagueWinGauge;
    std::optional<Net::LeagueMessages::LeagueMatchHistoryLineup> leagueMatchHistoryLineup;
    std::vector<Net::LeagueMessages::LeagueMatchHistory> leagueMatchHistory;
    std::vector<Net::LeagueMessages::LeagueUser> leagueRanker;
    int leagueEndItemBoxKey = 0;

    // Invalid without league information.
    Net::LeagueMessages::LeagueState leagueState() const {
        return leagueInfo ? leagueInfo->leageuState : Net::LeagueMessages::LeagueState::Invalid;
    }
    // The history entry of the held lineup's match, or null.
    const Net::LeagueMessages::LeagueMatchHistory* GetMatch() const;

  private:
    LeagueManager() = default;

    std::shared_ptr<DataManager> matchDataMgr_;
};
