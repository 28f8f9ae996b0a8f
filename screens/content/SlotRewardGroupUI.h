#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class EventSlotInfo;
class SlotRewardItemUI;
namespace engine {
class GameObject;
class RawImage;
class Slider;
class Text;
}  // namespace engine

// The slot box's stack track: a gauge of the stack count with each stack reward's icon placed at
// its stack count along it.
class SlotRewardGroupUI : public UIBase, public engine::Authored {
  public:
    void Apply(const EventSlotInfo* info);

    engine::Handle<engine::Slider> uiSlider;
    engine::Handle<engine::Text> label_Reward;
    engine::Handle<engine::GameObject> goRoot;
    engine::Handle<engine::RawImage> texture_BG;
    std::vector<engine::Handle<SlotRewardItemUI>> lstItem;
    std::function<void(int, bool)> onClickItem;
    int maxCount = 0;

    void Fields(engine::FieldVisitor& v) override;
};
