#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Unit {

// Makes a horizontal scroll view settle with one child centred under a marker after every drag:
// once the glide slows to 10 units per second the nearest child is chosen and the content eases
// to it (speed x scaled frame time per frame); onCenter reports it when within one unit. Next,
// Prev and Move snap to a chosen child; with `loop` the children wrap around endlessly.
class UnitScrollSnap : public engine::Component,
                       public engine::Authored,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
  public:
    float speed = 5.0f;
    bool initOnAwake = false;
    bool loop = false;
    int distOnChild = 0;
    engine::Event<int> onCenter;     // a child was centred and the snap finished
    engine::Event<int> onCentering;  // the nearest child changed while moving
    engine::Event<> onBeginDrag, onDrag, onEndDrag;

    // Takes the content's children; raises onCentering(0) and onCenter(0). Nothing without a
    // scroll view or children.
    void Init();
    // A negative index selects no child.
    void Move(int index);
    void Next();
    void Prev();
    int centerIndex() const { return centerIndex_; }
    void SetCenterIndex(int index) { centerIndex_ = index; }
    int nearestIndex() const { return nearestIndex_; }
    bool isInit() const { return mInit; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override {
        if (initOnAwake) Init();
    }
    void Update() override;

  private:
    void MeasureSpacing();
    void SnapTo(float target);
    void Wrap();

    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> centerObject;
    std::vector<engine::Handle<engine::RectTransform>> childs;
    std::vector<float> distances, distReposition;
    int nearestIndex_ = -1;
    int centerIndex_ = 0;
    bool mInit = false, mDrag = false, mSendMsg = false, mUpdate = false, mMove = false;
};

}  // namespace Unit
