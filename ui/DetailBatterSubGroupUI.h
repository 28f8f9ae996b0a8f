#pragma once
#include <memory>

#include "ui/UIBase.h"

class PlayerBase;

// The batter's ability sliders of the player detail stats (the sliders are not built yet, so a
// card changes nothing).
class DetailBatterSubGroupUI : public UIBase {
  public:
    virtual void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w);
};
