#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class StatDetailBallInfoBoxUI;
class StatDetailBoxUI;

// A pitcher's themed boxes and pitch table in the stat detail popup.
class StatDetailPitcherGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    // Every box initialised and given the card, in order, then the pitch table.
    void Apply(const std::shared_ptr<PlayerBase>& pBase);

    std::vector<engine::Handle<StatDetailBoxUI>> boxUIs;
    engine::Handle<StatDetailBallInfoBoxUI> ballInfoBoxUI;
    std::shared_ptr<PlayerBase> playerBase;

    void Fields(engine::FieldVisitor& v) override;
};
