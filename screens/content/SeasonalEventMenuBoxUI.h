/*
 * Declares the reward menu as a box that keeps the event's ids, its row handles and two callbacks.
 * An opener first calls OpenBox, which fills the rows, and then sets the callbacks on the returned
 * box.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "screens/content/SeasonalEventSetInfo.h"
#include "ui/UIBase.h"

class EventInfo;
class EventSeasonalInfo;
class SeasonalEventMenuRewardItemUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The seasonal reward menu (overlay slot SeasonEventMenuBoxUI, depth 911): a row per step with its
// normal and special reward, and the special track's unlock.
class SeasonalEventMenuBoxUI : public UIBase, public engine::Authored {
  public:
    struct TitleGroupUI {
        engine::Handle<engine::Text> label_Title, label_Desc, label_SpecialBuy, label_BuyComplete;
        // Exactly one of these two is on show after Apply, depending on the unlock.
        engine::Handle<engine::GameObject> button_SpecialBuy, sprite_BuyComplete;
    };

    static SeasonalEventMenuBoxUI* OpenBox(EventSeasonalInfo* esInfo);
    static SeasonalEventMenuBoxUI* OpenBox(EventInfo* info);
    static void CloseBox();
    static void Refresh(bool bActive);

    void Init() override;
    void Apply(EventSeasonalInfo* esInfo);
    // Hides the box without destroying it, so its rows stay until the next Apply.
    bool Shuts() override {
        SetActive(false);
        return true;
    }
    void OnClickSpecialBuy();

    std::function<void()> onBuySpecial;
    // The bool is true for the special reward of the row and false for the normal one.
    std::function<void(const SeasonalRewardData&, bool)> onTakeReward;
    engine::Handle<engine::Text> label_boxTitle, label_NorDesc, label_SpcDesc;
    TitleGroupUI uiTitleGroup;
    engine::Handle<engine::GameObject> rootContents;
    // The rows made by the last Apply, kept so the next one can destroy them.
    std::vector<engine::Handle<SeasonalEventMenuRewardItemUI>> lstItem;
    SeasonalEvent::SetInfo setInfo;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
