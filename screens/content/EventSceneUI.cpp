/*
 * Fills and empties UI slot 0 with the main panel as the event scene switches sub-scenes; a type
 * other than Main leaves the slot untouched.
 */
#include "screens/content/EventSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/content/EventMainSceneUI.h"
#include "ui/UIManagerMake.h"

void EventSceneUI::Init() {
    NewBases(static_cast<int>(EventSubSceneType::Max));
    UIManager::Init();
}

EventMainSceneUI* EventSceneUI::ActiveUI(EventSubSceneType type) {
    if (type != EventSubSceneType::Main) return nullptr;
    // The root's own transform stands in when goParent is unset or its object is gone, so the
    // panel still gets a parent.
    engine::GameObject* parent = goParent.get();
    return MakeUI<EventMainSceneUI>(0, UIResc("Event", "EventMainSceneUI"),
                                    parent ? parent->transform() : transform(), true, false);
}

void EventSceneUI::InActiveUI(EventSubSceneType type) {
    if (type == EventSubSceneType::Main) Remove(0);
}

void EventSceneUI::Fields(engine::FieldVisitor& v) { v.Ref("goParent", goParent); }
