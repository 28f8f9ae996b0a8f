#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class AtlasImage;

// The seasonal box's gained-points effect: the picture of the points an action gained, rising
// over the gauge; its animation removes it at its end (OnDestorySelf).
class SeasonalEventAddPointItemUI : public UIBase, public engine::Authored {
  public:
    // Shows the picture of `addPoint` points ("E_GAUGE_EFF_00{0}" of the seasonal event atlas).
    void Apply(int addPoint);
    void OnDestorySelf();

    engine::Handle<AtlasImage> sprite_AddPoint;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
