#pragma once
#include "engine/Authored.h"
#include "ui/UIManager.h"

class RosterMainSceneUI;

// The roster scene's UI root: a registry of one slot for the roster panel.
class RosterSceneUI : public UIManager, public engine::Authored {
  public:
    void Init() override;
    RosterMainSceneUI* ActiveRosterMainSceneUI();
    void InActiveRosterMainSceneUI();

    void Fields(engine::FieldVisitor&) override {}
};
