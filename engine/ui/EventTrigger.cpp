/*
 * Stores listeners by event type and calls those whose type matches an incoming event.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/FieldVisitor.h"

namespace engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    triggers.push_back({type, {}});
    // The reference points into the vector, so a later AddEntry may invalidate it.
    return triggers.back();
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
    // Listeners may add entries; the ones present now fire.
    size_t count = triggers.size();
    // The second bound covers listeners that remove entries during the loop.
    for (size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        // Invoking a copy keeps the call valid if a listener adds an entry and the vector moves
        // its storage.
        Event<BaseEventData&> callback = triggers[i].callback;
        callback.Invoke(data);
    }
}

void EventTrigger::Fields(FieldVisitor& v) {
    v.List("triggers", triggers, [](FieldVisitor& item, Entry& entry) {
        item.Enum("eventID", entry.eventID, EventTriggerTypeNames);
        item.Field("callback", entry.callback);
    });
}

}  // namespace engine
