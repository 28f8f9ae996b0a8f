#pragma once
#include "engine/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;

// Turns the host's pointer (engine::Input, one finger) into UI events, as a touch screen does:
//   press    enter on the objects under the finger, down to the first down handler (or click
//            handler) upwards, and the drag handler is chosen
//   move     past the drag threshold: begin drag, then drag every frame it moves; a drag taken by
//            another object than the press ends the press (up, no click); leaving and entering
//            objects while pressed sends exit and enter
//   release  up to the pressed object, click when released over the same handler and no drag
//            began, drop and end drag after a drag, then exit
//   scroll   to the first scroll handler under the pointer
class StandaloneInputModule : public Component {
  public:
    void Process();
    const PointerEventData& pointerData() const { return pointer_; }

  private:
    void ProcessPress(GameObject* current, bool pressed, bool released);
    void ProcessDrag();
    void HandlePointerExitAndEnter(GameObject* enter);
    EventSystem* eventSystem() const;
    PointerEventData pointer_;
};

}  // namespace engine
