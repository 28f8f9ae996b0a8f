#include "screens/content/EventManager.h"

#include "match/core/GameData.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryInfo.h"

void EventManager::Initialize() {
    GameData::SetModeData(GameMode::Event,
                          []() -> const std::shared_ptr<DataManager>& { return Inst().matchDataMgr(); });
    matchDataMgr_ = std::make_shared<DataManager>(GameMode::Event, GameSubMode::None);
    Clear();
}

void EventManager::Clear() {
    lstEvent.clear();
    enterEventUID = 0;
    isMatchOver = false;
    selectVicEventUID = 0;
}

void EventManager::AddEventInfo(const Net::EventSetInfo& evInfo) {
    const EventTBL::EventData* row = EventTBL::GetData(evInfo.tID);
    if (!row) return;
    switch (row->type) {
        case EventTBL::EventType::Victory:
            lstEvent.push_back(std::make_unique<EventVictoryInfo>(evInfo));
            break;
        case EventTBL::EventType::Quest:
            lstEvent.push_back(std::make_unique<EventQuestInfo>(evInfo));
            break;
        case EventTBL::EventType::Season:
            lstEvent.push_back(std::make_unique<EventSeasonalInfo>(evInfo));
            break;
        case EventTBL::EventType::Slot:
            lstEvent.push_back(std::make_unique<EventSlotInfo>(evInfo));
            break;
        default:
            break;
    }
}

EventInfo* EventManager::GetEventInfo(int eventUID, int eventTID) {
    selEventUID = eventUID;
    selEventTID = eventTID;
    for (const auto& info : lstEvent)
        if (info->eventUID == eventUID && info->eventTID() == eventTID) return info.get();
    return nullptr;
}

EventInfo* EventManager::GetEventInfoByUID(int eventUID) const {
    for (const auto& info : lstEvent)
        if (info->eventUID == eventUID) return info.get();
    return nullptr;
}
