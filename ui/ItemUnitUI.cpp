/*
 * Keeps one current icon for the slot, cloned from a template, and routes its press. InitItemIcon,
 * run from Awake, works from the stored root and template, while Apply stores its own when there
 * is no icon yet. Both clone only while unit_ItemIcon_ is empty, so a reload has to empty the
 * handle first.
 */
#include "ui/ItemUnitUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/ItemIconUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void ItemUnitUI::InitItemIcon() {
    if (!unit_ItemIcon_ && root_ItemIcon && item_IconTemplate.isValid())
        unit_ItemIcon_ = UIUtil::GetTemplateClone<ItemIconUI>(root_ItemIcon.get(), item_IconTemplate, true);
    // Also runs for an icon that already exists, so a call after Apply replaces the handler Apply
    // set.
    if (ItemIconUI* icon = unit_ItemIcon_.get()) icon->onClick = [this] { OnClickItem(); };
}

ItemIconUI* ItemUnitUI::Apply(const ItemUnit* item, UIResc resc, engine::GameObject* goParent,
                              std::function<void()> onClickIcon) {
    if (!goParent) goParent = gameObject();
    // Once an icon exists, resc and goParent have no effect.
    if (!unit_ItemIcon_) {
        root_ItemIcon = goParent;
        item_IconTemplate = std::move(resc);
        unit_ItemIcon_ = UIUtil::GetTemplateClone<ItemIconUI>(goParent, item_IconTemplate, true);
        if (ItemIconUI* icon = unit_ItemIcon_.get()) icon->onClick = [this] { OnClickItem(); };
        Active(true);
    }
    ItemIconUI* icon = unit_ItemIcon_.get();
    if (icon) {
        icon->Apply(item, false);
        // Replaces the handler set above, so a press no longer reaches the slot's own onClick;
        // with an empty onClickIcon it does nothing.
        icon->onClick = std::move(onClickIcon);
    }
    return icon;
}

void ItemUnitUI::SetItemIconTemplate(UIResc resc, bool isReload) {
    item_IconTemplate = std::move(resc);
    if (ItemIconUI* icon = unit_ItemIcon_.get(); isReload && icon) {
        icon->transform()->SetParent(nullptr, false);
        icon->gameObject()->SetActive(false);
        unit_ItemIcon_ = nullptr;
    }
    InitItemIcon();
}

ItemIconUI* ItemUnitUI::Active(bool active) {
    SetActive(active);
    ItemIconUI* icon = unit_ItemIcon_.get();
    if (icon) icon->SetActive(active);
    return icon;
}

void ItemUnitUI::OnClickItem() {
    if (onClick) onClick();
}

void ItemUnitUI::Fields(engine::FieldVisitor& v) {
    v.Ref("root_ItemIcon", root_ItemIcon);
    // An icon supplied here makes InitItemIcon skip the clone and only hook the press.
    v.Ref("unit_ItemIcon", unit_ItemIcon_);
    v.Record("item_IconTemplate", [this](engine::FieldVisitor& f) {
        f.Field("uiContents", item_IconTemplate.uiContents);
        f.Field("uiPath", item_IconTemplate.uiPath);
        f.Field("uiName", item_IconTemplate.uiName);
    });
}
