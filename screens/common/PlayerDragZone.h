#pragma once
#include "engine/Authored.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
}

// The area over a 3D player view that turns drags into turns of the view on `root` (the roster's
// PlayerLoadUI or the costume screen's Costume3DLoadUI) and a touch that is no drag into its
// touch reaction.
class PlayerDragZone : public UIBase,
                       public engine::Authored,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
  public:
    void Apply() {}

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override { OnClickEvent(eventData); }
    void OnClickEvent(engine::PointerEventData& eventData);

    bool bDrag = false;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::GameObject> root;
};
