/*
 * Declares a component that resizes its own rectangle to suit its content. The setters and
 * enabling only mark the rectangle for a rebuild; the size itself changes when the layout pass
 * calls SetLayoutHorizontal and SetLayoutVertical, which run Fit for axis 0 and axis 1.
 */
#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Sizes its own rectangle to its minimum or preferred layout size along each axis it fits.
class ContentSizeFitter : public Component, public Authored, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    // Kept in the order of the enumerators, so a new mode belongs at the same place in both.
    static constexpr std::array<std::string_view, 3> FitModeNames{"Unconstrained", "MinSize",
                                                                  "PreferredSize"};

    FitMode horizontalFit() const { return horizontalFit_; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetHorizontalFit(FitMode m) {
        horizontalFit_ = m;
        SetDirty();
    }
    void SetVerticalFit(FitMode m) {
        verticalFit_ = m;
        SetDirty();
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override { SetDirty(); }

  private:
    void Fit(int axis);
    void SetDirty();
    // Both axes start unconstrained, so a new fitter resizes nothing until a mode is set.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
