#pragma once
#include "engine/Authored.h"
#include "ui/UIManager.h"

class LineupMainSceneUI;

// The lineup scene's UI root: a registry of one slot for the main lineup panel.
class LineupSceneUI : public UIManager, public engine::Authored {
  public:
    void Init() override;
    LineupMainSceneUI* ActiveLineUpMainSceneUI();
    void InActiveLineUpMainSceneUI();

    void Fields(engine::FieldVisitor&) override {}
};
