#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

class ItemIconUI;
struct ItemUnit;

// A slot that owns an item icon made from a template under a root object. The template is
// authored as "item_IconTemplate": {"uiContents": ..., "uiPath": ..., "uiName": ...}.
class ItemUnitUI : public UIBase, public engine::Authored {
  public:
    // Makes the icon when there is none yet and a root and a template are known; an icon's
    // press comes to OnClickItem.
    void InitItemIcon();
    // Makes the icon under goParent (this panel's object when null) from resc when there is
    // none, shows the slot, then shows the item on the icon, whose press then calls onClickIcon.
    ItemIconUI* Apply(const ItemUnit* item, UIResc resc, engine::GameObject* goParent,
                      std::function<void()> onClickIcon);
    // A reload lets the current icon go (detached and hidden, not destroyed) and makes a new one.
    void SetItemIconTemplate(UIResc resc, bool isReload);
    ItemIconUI* Active(bool active);
    void OnClickItem();

    ItemIconUI* unit_ItemIcon() const { return unit_ItemIcon_.get(); }
    std::function<void()> onClick;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override { InitItemIcon(); }

  private:
    engine::Handle<engine::GameObject> root_ItemIcon;
    engine::Handle<ItemIconUI> unit_ItemIcon_;
    UIResc item_IconTemplate;
};
