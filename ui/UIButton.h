#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "ui/ColorUnit.h"

namespace engine {
class GameObject;
}

namespace Zelt::UI {

// A button that recolours chosen child elements with its press state and can pop its scale when
// pressed (0.95 down, 1 up, with a short overshoot). A button made in code has no option list and
// neither recolours nor pops; one from a template always has one, if empty.
class UIButton : public engine::Button {
  public:
    struct ColorOptions {
        engine::Handle<engine::GameObject> mTarget;
        ColorUnit mNormal, mPressed, mDisable;
        void SetNormal() const { mNormal.Set(mTarget.get()); }
        void SetPressed() const { mPressed.Set(mTarget.get()); }
        void SetDisabled() const { mDisable.Set(mTarget.get()); }
    };

    std::optional<std::vector<ColorOptions>> mColorOptions;
    bool mUseTween = false;

    void DoScale(float scale);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Fields(engine::FieldVisitor& v) override;

  protected:
    void DoStateTransition(SelectionState state, bool instant) override;

  private:
    void OnPress(SelectionState state);
};

}  // namespace Zelt::UI
