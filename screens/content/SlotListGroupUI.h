#pragma once
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class EventSlotInfo;
class SlotItemUI;
namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

// The slot box's prize strip: every prize of the event with the count won, running downwards
// without end.
class SlotListGroupUI : public UIBase, public engine::Authored {
  public:
    // Points a frame the strip moves down.
    static constexpr float kScrollStep = 0.5f;

    void Apply(const EventSlotInfo* info);

    engine::Handle<engine::RawImage> texture_BG;
    engine::Handle<engine::GameObject> goRoot;
    std::vector<engine::Handle<SlotItemUI>> lstItem;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;
};
