#pragma once
#include "engine/Authored.h"
#include "ui/UIManager.h"

class CostumeMainSceneUI;

// The costume scene's UI root: a registry of one slot, the main screen.
class CostumeSceneUI : public UIManager, public engine::Authored {
  public:
    void Init() override;
    CostumeMainSceneUI* ActiveCostumeMainSceneUI();

    void Fields(engine::FieldVisitor&) override {}
};
