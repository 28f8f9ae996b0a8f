#pragma once
#include <memory>

#include "foundation/Singleton.h"
#include "match/core/DataManager.h"

// Practice mode state and its match data.
class PracticeManager : public Singleton<PracticeManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();

    // The match data of practice play; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchMgr() const { return matchMgr_; }

  private:
    friend class Singleton<PracticeManager>;
    PracticeManager() = default;

    std::shared_ptr<DataManager> matchMgr_;
};
