#pragma once
#include <memory>

#include "foundation/Singleton.h"
#include "match/core/DataManager.h"

// The content events and their match data.
class EventManager : public Singleton<EventManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // The match data of the content events; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchDataMgr() const { return matchDataMgr_; }

  private:
    friend class Singleton<EventManager>;
    EventManager() = default;

    std::shared_ptr<DataManager> matchDataMgr_;
};
