#pragma once

namespace engine {
struct PointerEventData;
}

// A 3D player view that a drag zone turns and touches (the roster's and the costume screen's).
class IPlayerDragView {
  public:
    virtual void OnDragRotate(const engine::PointerEventData& eventData) = 0;
    virtual void ApplyTouch() = 0;

  protected:
    ~IPlayerDragView() = default;
};
