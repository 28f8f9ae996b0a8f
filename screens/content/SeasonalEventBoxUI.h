#pragma once
#include <functional>
#include <string>

#include "engine/Authored.h"
#include "screens/content/SeasonalEventSetInfo.h"
#include "ui/UIBase.h"

class EventInfo;
class EventSeasonalInfo;
class ItemRescUI;
class SeasonalChefMotionUI;
namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace engine

// The seasonal event's box (overlay slot SeasonalEventBoxUI, depth 910): the current step's point
// gauge, the step numbers, the chef, the rewards waiting, the countdown and the two actions (the
// normal one paid with the event's item, the special one with gold or diamonds). Its buttons call
// back into the event scene; it sends nothing itself.
class SeasonalEventBoxUI : public UIBase, public engine::Authored {
  public:
    struct GaugeGroupUI {
        engine::Handle<engine::Slider> slider_Point;
        engine::Handle<engine::Text> label_SituationValue, label_CurrStepNo, label_NextStepNo;
        engine::Handle<engine::GameObject> sprite_NextIcon;
        engine::Handle<engine::GameObject> goRootAddPoint;  // the gained-points effect's parent
    };
    struct BottomGroupUI {
        engine::Handle<engine::Text> label_EventTitle, label_EventDesc, label_NorCost, label_SpcCost;
        engine::Handle<engine::Button> button_NorAction, button_SpcAction;
        engine::Handle<ItemRescUI> itemResc_NorIcon;
        engine::Handle<engine::Image> sprite_SpcIcon;
    };

    static SeasonalEventBoxUI* OpenBox(EventSeasonalInfo* esInfo);
    static SeasonalEventBoxUI* OpenBox(EventInfo* info);
    static void CloseBox();
    static void Refresh(bool bActive);
    static void RefreshAddPoint();

    void Init() override;
    void Apply(EventSeasonalInfo* esInfo);
    // The notice, the chef, the gauge and the bottom group.
    void Adjust();
    // Adjust, then the gained-points effect of the last action.
    void OnRefreshAddPoint();
    // A gained-points effect of `addPoint` points under the gauge's effect root.
    void OnPlayAddPoint(int addPoint);
    bool Shuts() override {
        SetActive(false);
        return true;
    }
    // Notice 951005 once the last step is reached.
    void OnClickNormalAction();
    void OnClickSpecialAction();
    void OnClickRewardMenu();

    std::function<void()> onNoramlAction, onSpecialAction, onSpecialBuy;
    std::function<void(const SeasonalRewardData&, bool)> onTakeReward;
    std::function<void(SeasonalEvent::RewardType)> onAutoReward;
    engine::Handle<engine::RawImage> tex_EventBG;
    engine::Handle<engine::GameObject> sprite_NotiIcon, timerGroup;
    engine::Handle<engine::Text> label_TakeCount, timerUI;
    engine::Handle<SeasonalChefMotionUI> uiChefMotion;
    GaugeGroupUI uiGaugeGroup;
    BottomGroupUI uiBottomGroup;
    SeasonalEvent::SetInfo setInfo;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ApplyGauge(const EventSeasonalInfo& info);
    void ApplyBottom(const EventSeasonalInfo& info);
    std::string loadedBG_;
};
