#pragma once
#include <memory>

#include "foundation/Singleton.h"
#include "match/core/DataManager.h"

// Tutorial state and its match data.
class TutorialManager : public Singleton<TutorialManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

    // The match data of the tutorial; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchMgr() const { return matchMgr_; }

  private:
    friend class Singleton<TutorialManager>;
    TutorialManager() = default;

    std::shared_ptr<DataManager> matchMgr_;
};
