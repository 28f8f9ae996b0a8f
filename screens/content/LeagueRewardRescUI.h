#pragma once
#include <functional>

#include "engine/Authored.h"
#include "screens/shop/items/ItemResc.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One reward cell of the league screens: the item's icon with its count, marked collectable,
// locked (a later step) or done (a passed step).
class LeagueRewardRescUI : public UIBase, public engine::Authored {
  public:
    // Shows the item (the info mark for a box) with count text 810080; the step marks hidden. The
    // alignment and the world flag are kept for the box's contents tooltip.
    ItemRescUI* Apply(int id, int cnt, bool bActive, ToolTipUI::AlignType a, ItemResc::RescScale scale,
                      bool w);
    // Locked for a step after the current one, done for one before it; only the current step
    // stays marked collectable.
    void ApplyStep(int selectStep);
    // The gauge's reward shows no count.
    void ApplyGague();
    void OnClickItem() {
        if (onClick) onClick();
    }
    // The info mark of a box: its contents in a tooltip made on first use.
    void OnClickItemInfo();
    ItemRescUI* GetResc() const { return rescItem.get(); }

    std::function<void()> onClick;
    int currentStep = -1;
    engine::Handle<ItemRescUI> rescItem;
    engine::Handle<engine::GameObject> goBackBG, goCntBG, goActiveBG, goInfo, goTooltipRoot, goLock,
        goComplete;
    engine::Handle<engine::Text> txt_Cnt;
    bool isWorld = false;
    engine::Handle<ToolTipUI> uiToolTip;
    ToolTipUI::AlignType tooltipAlign = ToolTipUI::AlignType::UpCenter;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
