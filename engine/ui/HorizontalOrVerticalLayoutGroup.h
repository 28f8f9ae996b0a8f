#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column with spacing between them. With child control a child
// is sized between its minimum and preferred size as space allows, and flexible sizes share out
// what is left (force-expand makes every child at least 1 flexible); without it the child keeps
// its own size and is only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void Fields(FieldVisitor& v) override;

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float spacing_ = 0.0f;
};

}  // namespace engine
