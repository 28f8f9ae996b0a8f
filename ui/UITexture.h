#pragma once
#include <vector>

#include "engine/ui/RawImage.h"
#include "ui/ColorUnit.h"

namespace Zelt::UI {

// The game's raw image element with per-state colours; shows its Normal colour when it starts.
class UITexture : public engine::RawImage {
  public:
    std::vector<ColorUnit> mColors;

    void SetColorOption(ColorUnit::State state);
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override { SetColorOption(ColorUnit::State::Normal); }
};

}  // namespace Zelt::UI
