#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class StatDetailBoxUI;

// A batter's themed boxes in the stat detail popup.
class StatDetailBatterGroupUI : public UIBase, public engine::Authored {
  public:
    // Every box initialised and given the card, in order.
    void Apply(const std::shared_ptr<PlayerBase>& pBase);

    std::vector<engine::Handle<StatDetailBoxUI>> boxUIs;

    void Fields(engine::FieldVisitor& v) override;
};
