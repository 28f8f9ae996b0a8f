#pragma once
#include "ui/ColorUnit.h"

namespace engine {
class GameObject;
}

namespace Zelt::UI {

class UILabel;
class UISprite;
class UITexture;

// Switches the per-state colours of labels, sprites and textures, one or a whole subtree.
class ColorUnitUtility {
  public:
    static void SetColorUnit(UILabel* ui, ColorUnit::State state);
    static void SetColorUnit(UISprite* ui, ColorUnit::State state);
    static void SetColorUnit(UITexture* ui, ColorUnit::State state);
    // The first sprite, label or texture on the object (in that order).
    static void SetColorUnit(engine::GameObject* go, ColorUnit::State state);
    // The object and then every descendant, depth first in child order.
    static void SetAllColorUnits(engine::GameObject* go, ColorUnit::State state);
};

}  // namespace Zelt::UI
