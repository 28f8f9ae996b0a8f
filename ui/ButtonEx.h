#pragma once
#include "engine/Event.h"
#include "engine/ui/Button.h"

// A button that also reports a long press: a press held for pressTime seconds fires onLongPress
// once, while still held, and its release makes no click; a press released sooner is an ordinary
// click.
class ButtonEx : public engine::Button {
  public:
    engine::Event<>& onLongPress() { return mOnLongPress; }
    float pressTime() const { return mPressTime; }
    void SetPressTime(float seconds) { mPressTime = seconds; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnLongPress();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Event<> mOnLongPress;
    float mPressTime = 1.0f;
    bool isHold = true;
};
