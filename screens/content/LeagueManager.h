#pragma once
#include <memory>

#include "foundation/Singleton.h"
#include "match/core/DataManager.h"

// League state and its match data.
class LeagueManager : public Singleton<LeagueManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // The match data of league versus play; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchDataMgr() const { return matchDataMgr_; }

  private:
    friend class Singleton<LeagueManager>;
    LeagueManager() = default;

    std::shared_ptr<DataManager> matchDataMgr_;
};
