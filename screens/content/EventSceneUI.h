#pragma once
#include "engine/Authored.h"
#include "screens/content/EventSubScene.h"
#include "ui/UIManager.h"

class EventMainSceneUI;

// The event scene's UI root: one slot, the main panel, made under goParent (else under the root).
class EventSceneUI : public UIManager, public engine::Authored {
  public:
    void Init() override;
    // The main panel for Main; null for another type.
    EventMainSceneUI* ActiveUI(EventSubSceneType type);
    void InActiveUI(EventSubSceneType type);

    engine::Handle<engine::GameObject> goParent;

    void Fields(engine::FieldVisitor& v) override;
};
