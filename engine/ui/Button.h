#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code, as a click would (nothing when inactive or not interactable).
    void Press();
    void Fields(FieldVisitor& v) override;

  private:
    Event<> onClick_;
};

}  // namespace engine
