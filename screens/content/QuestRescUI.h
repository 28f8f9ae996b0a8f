#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The reward icon of a quest row: the item with its count, marked collectable when active; a box
// reward has an info mark that shows the box's contents in a tooltip.
class QuestRescUI : public UIBase, public engine::Authored {
  public:
    ItemRescUI* Apply(int id, int cnt, bool bActive);
    void OnClickItem() {
        if (onClick) onClick();
    }
    // The box's contents in a tooltip, made on first use.
    void OnClickItemInfo();

    std::function<void()> onClick;
    ToolTipUI::AlignType tooltipAlign = ToolTipUI::AlignType::CenterLeft;
    engine::Handle<ItemRescUI> rescItem;
    engine::Handle<engine::GameObject> goBG, goCount, goInfo, goTooltipRoot, sprite_Active;
    engine::Handle<engine::Text> txt_Cnt;
    engine::Handle<ToolTipUI> uiToolTip;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
