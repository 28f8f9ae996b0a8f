#pragma once
#include <functional>

#include "engine/Authored.h"
#include "model/ItemUnit.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class GameObject;
}

// One content icon of a promotion card; a box item carries the detail mark, and a tap on it shows
// the box's contents in a tooltip while the sale runs.
class ShopPromotionItemIconUI : public UIBase, public engine::Authored {
  public:
    void Apply(const ItemUnit& unit);
    void SetItemIcon(const ItemUnit& unit);
    static bool IsActiveDetailIcon(const ItemUnit& unit);
    void SetExpire(bool expire) { isExpire = expire; }
    void OnPromotionDetail();
    bool isValid() const { return itemUnit.isValid(); }
    ToolTipUI* toolTip() const { return uiToolTip.get(); }

    std::function<void(const ItemUnit&)> onPromotionDetail;
    ItemUnit itemUnit;
    bool isExpire = false;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<ItemRescUI> uiItemResc;
    engine::Handle<engine::GameObject> sprite_DetailIcon, goToolTipRoot;
    ToolTipUI::AlignType tooltipAlign = ToolTipUI::AlignType::DownCenter;
    engine::Handle<ToolTipUI> uiToolTip;
};
