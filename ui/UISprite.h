#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "ui/ColorUnit.h"

namespace Zelt::UI {

// The game's image element with per-state colours. When made it starts the app's shared data if
// that has not run yet, then shows its Normal colour.
class UISprite : public engine::Image {
  public:
    std::vector<ColorUnit> mColors;

    void SetColorOption(ColorUnit::State state);
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};

}  // namespace Zelt::UI
