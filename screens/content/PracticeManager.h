#pragma once
#include <memory>

#include "match/flow/DataManager.h"

// Practice mode state and its match data.
class PracticeManager {
  public:
    // This thread's one instance (see Singleton).
    static PracticeManager& Inst();

    // A fresh practice set-up (mode Practice, stadium 1, no teams): at start-up, after every
    // return to the login scene, and for every new practice selection.
    void Initialize();
    void Destroy() {}

    // The match data of practice play; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchMgr() const { return matchMgr_; }
    // The practice match's teams; null without match data.
    Match::TeamManager* teamMgr() const { return matchMgr_ ? &matchMgr_->teamMgr : nullptr; }

  private:
    PracticeManager() = default;

    std::shared_ptr<DataManager> matchMgr_;
};
