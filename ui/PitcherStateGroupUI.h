#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class DetailPitcherMainGroupUI;
class DetailPitcherSubGroupUI;
class PlayerBase;

// The pitcher half of the player detail stats: hands the card to its pitch rows and its ability
// sliders, each when the template has them.
class PitcherStateGroupUI : public UIBase, public engine::Authored {
  public:
    engine::Handle<DetailPitcherMainGroupUI> mainGroupUI;
    engine::Handle<DetailPitcherSubGroupUI> subGroupUI;

    void Init() override;
    // w (the tooltips' world flag) goes to both groups unchanged.
    void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);

    void Fields(engine::FieldVisitor& v) override;
};
