#pragma once
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerDetailSliderItemUI;

// The batter's ability sliders of the player detail stats, each of the type its template gives.
class DetailBatterSubGroupUI : public UIBase, public engine::Authored {
  public:
    virtual void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);

    std::vector<engine::Handle<PlayerDetailSliderItemUI>> items;

    void Fields(engine::FieldVisitor& v) override;
};
