#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"

// Raises onLongPress once when a pointer is held down on its element for pressTime seconds of
// game time; lifting the finger or leaving the element first cancels it. No repeat while held.
class LongPressEventTrigger : public engine::Component,
                              public engine::Authored,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
  public:
    engine::Event<> onLongPress;
    float pressTime = 1.0f;
    bool isLongPress() const { return isLongPress_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void LongPress();
    bool isLongPress_ = false;
};
