#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerDetailSliderItemUI;

// A pitcher's four ability sliders in the detail stats: speed, stamina, defence and throwing, each
// of the type its template gives.
class DetailPitcherSubGroupUI : public UIBase, public engine::Authored {
  public:
    // Nothing for no card; w is the tooltips' world flag.
    void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);

    engine::Handle<PlayerDetailSliderItemUI> speedSlider, staminaSlider, defenseSlider, throwSlider;
    std::shared_ptr<PlayerBase> playerBase;

    void Fields(engine::FieldVisitor& v) override;
};
