#pragma once
#include <memory>

#include "foundation/Singleton.h"
#include "match/core/DataManager.h"
#include "net/LeagueMessages.h"

// League state and its match data.
class LeagueManager : public Singleton<LeagueManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // The match data of league versus play; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchDataMgr() const { return matchDataMgr_; }

    // The hand-over to the match server: where the found match is played, and both teams.
    Net::LeagueMessages::MatchSvrInfo svrInfo;
    Net::LeagueMessages::MatchData matchData;

  private:
    friend class Singleton<LeagueManager>;
    LeagueManager() = default;

    std::shared_ptr<DataManager> matchDataMgr_;
};
