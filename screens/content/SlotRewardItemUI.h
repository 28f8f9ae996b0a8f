#pragma once
#include <functional>

#include "engine/Authored.h"
#include "screens/content/EventSlotInfo.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One stack reward on the slot box's track: taken, the next one to take, or not yet reachable.
// Only the next reward in order whose stack count is reached can be taken.
class SlotRewardItemUI : public UIBase, public engine::Authored {
  public:
    enum class IconType { POSSIBLE = 0, COMPLETED = 1, IMPOSSIBLE = 2 };

    void Apply(const EventSlotRewardBase& entry, int myStackCount, const EventSlotRewardBase* prev);
    // Nothing for a taken reward; else the reward's box, its take disabled when not reachable.
    void OnClickItem();

    engine::Handle<engine::Text> label_Count;
    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::GameObject> fx_Icon;
    EventSlotRewardBase data;
    IconType type = IconType::IMPOSSIBLE;
    std::function<void(int, bool)> onClickItem;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
