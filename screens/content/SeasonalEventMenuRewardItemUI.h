#pragma once
#include <functional>

#include "engine/Authored.h"
#include "screens/content/SeasonalEventSetInfo.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One step of the seasonal reward menu: its number, and its normal and special reward with their
// state (locked, to come, waiting, taken). A waiting reward is taken by its button.
class SeasonalEventMenuRewardItemUI : public UIBase, public engine::Authored {
  public:
    struct RewardItemGroupUI {
        void Apply(const SeasonalEvent::SetInfo& setInfo, const SeasonalEvent::RewardInfo& info);
        // Dimmed groups show at half opacity.
        bool dimmed = false;

        engine::Handle<engine::CanvasGroup> itemCanvasGroup;
        engine::Handle<engine::Image> sprite_ItemBG;
        engine::Handle<ItemRescUI> itemResc_Icon;
        engine::Handle<engine::GameObject> button_Detail, rootItemCount, sprite_TakeIcon, sprite_Complete,
            sprite_LockIcon;
        engine::Handle<engine::Text> label_ItemCount, label_TakeDesc;
    };

    void Init() override;
    void Apply(const SeasonalEvent::SetInfo& setInfo, const SeasonalRewardData& row);
    void OnClickNormalTake();
    void OnClickSpecialTake();

    std::function<void(const SeasonalRewardData&, bool)> onTakeReward;
    engine::Handle<engine::Text> label_StepNo;
    engine::Handle<engine::Image> sprite_StepBG;
    RewardItemGroupUI uiNormalReward, uiSpecialReward;
    const SeasonalRewardData* rwData = nullptr;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
