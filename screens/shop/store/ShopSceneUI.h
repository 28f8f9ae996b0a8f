#pragma once
#include "engine/Authored.h"
#include "ui/UIManager.h"

class ShopMainSceneUI;

// The shop scene's UI root: a registry of one slot for the main shop screen.
class ShopSceneUI : public UIManager, public engine::Authored {
  public:
    void Init() override;
    ShopMainSceneUI* ActiveLineUpMainSceneUI();
    void InActiveLineUpMainSceneUI();

    void Fields(engine::FieldVisitor&) override {}
};
