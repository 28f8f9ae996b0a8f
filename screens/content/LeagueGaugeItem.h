#pragma once
#include <array>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AtlasImage;
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// One cell of the segmented gauge: one face per state, sized to the cell, and a separator on
// its right edge unless it is the last cell.
class LeagueGaugeItem : public UIBase, public engine::Authored {
  public:
    enum class GaugeState { active = 0, ing = 1, none = 2, max = 3 };

    void Apply(int width, int height, GaugeState state, bool bComplete, bool bLast);

    std::array<engine::Handle<engine::RectTransform>, 3> spriteGaugeItem;
    engine::Handle<engine::RectTransform> spriteBar;
    engine::Handle<AtlasImage> atlas_Bar;

    void Fields(engine::FieldVisitor& v) override;
};
