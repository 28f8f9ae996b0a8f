#pragma once
#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
}

// One dot of the costume row: the costume number it stands for, lit when that costume is shown.
class CostumeDotUI : public UIBase, public engine::Authored {
  public:
    static constexpr int kShownColor = 101;
    static constexpr int kOtherColor = 6;

    void Apply(int costumeNo, int shownNo);
    // Colour 101 for the shown costume, 6 for the others.
    void SetDotColor(int shownNo);

    int index = 0;
    engine::Image* dot() const { return img_Dot.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Image> img_Dot;
};
