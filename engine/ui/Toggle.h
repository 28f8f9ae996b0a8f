#pragma once
#include <array>
#include <string_view>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off control. A click flips it; the graphic (a check mark) is shown while on. In a group,
// turning one toggle on turns the others off, and the last one on cannot be turned off unless the
// group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None, Fade };
    static constexpr std::array<std::string_view, 2> ToggleTransitionNames{"None", "Fade"};

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g) {
        graphic_ = g;
        PlayEffect(true);
    }
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Fields(FieldVisitor& v) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);
    bool isOn_ = true;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
