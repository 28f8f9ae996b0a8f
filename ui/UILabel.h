#pragma once
#include "engine/ui/Text.h"

namespace Zelt::UI {

// The game's text element. Panels look their labels up by this type; the per-state colours,
// effects and text-style presets arrive with the widget set.
class UILabel : public engine::Text {};

}  // namespace Zelt::UI
