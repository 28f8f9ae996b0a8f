#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class DetailBatterMainGroupUI;
class DetailBatterSubGroupUI;
class PlayerBase;

// The batter half of the player detail stats: hands the card to its main and sub stat groups,
// each when the template has it.
class BatterStateGroupUI : public UIBase, public engine::Authored {
  public:
    engine::Handle<DetailBatterMainGroupUI> mainGroupUI;
    engine::Handle<DetailBatterSubGroupUI> subGroupUI;
    std::shared_ptr<PlayerBase> playerBase;

    void Init() override;
    // w (the tooltips' world flag) goes to both groups unchanged.
    void Apply(std::shared_ptr<PlayerBase> pBase, bool w);

    void Fields(engine::FieldVisitor& v) override;
};
