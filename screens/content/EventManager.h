#pragma once
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "match/core/DataManager.h"
#include "net/EventSetInfo.h"
#include "screens/content/EventInfo.h"

// The announced events, one record of its kind each, and the match data of event matches. The
// list is rebuilt whole by every event list answer.
class EventManager : public Singleton<EventManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy() { Clear(); }
    // The list and the entered, match-over and selected-victory marks; the last lookup, the
    // list-request mark and the match data stay.
    void Clear();

    void SetEnterEventUID(int uid) { enterEventUID = uid; }
    void SetMatchOver(bool flag) { isMatchOver = flag; }
    void SetSelectVicEventUID(int uid) { selectVicEventUID = uid; }
    bool isEnterEvent() const { return enterEventUID > 0; }
    EventInfo* selectVicEventInfo() const { return GetEventInfoByUID(selectVicEventUID); }

    // A record of the table row's kind; nothing for an id the table lacks or a kind of None.
    void AddEventInfo(const Net::EventSetInfo& evInfo);
    // Remembers both ids as the last lookup, then the record with both.
    EventInfo* GetEventInfo(int eventUID, int eventTID);
    EventInfo* GetEventInfoByUID(int eventUID) const;
    // The last looked-up record when it is a T.
    template <typename T>
    T* GetEventInfo() {
        if (selEventTID <= 0) return nullptr;
        return dynamic_cast<T*>(GetEventInfo(selEventUID, selEventTID));
    }

    // The match data of the content events; renewed by Initialize.
    const std::shared_ptr<DataManager>& matchDataMgr() const { return matchDataMgr_; }

    std::vector<std::unique_ptr<EventInfo>> lstEvent;
    int enterEventUID = 0;
    bool isMatchOver = false;
    int selectVicEventUID = 0;
    int selEventUID = 0;
    int selEventTID = 0;
    bool isSend = false;

  private:
    friend class Singleton<EventManager>;
    EventManager() = default;

    std::shared_ptr<DataManager> matchDataMgr_;
};
