/*
 * Fills one prize cell from a SlotListData row and holds the card display shared with the prize
 * list rows. Apply stores the row, lets the icon resolve the item, then picks the background from
 * the item type the icon reports. Card prizes go through ShowCard, which looks the card up in
 * CardManager and dresses the icon's card widget. The won count arrives separately through
 * SetHaveItem.
 */
#include "screens/content/SlotItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "tables/ItemData.h"
#include "ui/AtlasImage.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// The strip's and the reels' cards are drawn smaller than the icon's own.
constexpr float kCardScale = 0.7f;

}  // namespace

void SlotItemUI::Apply(const SlotListData& slotData) {
    data = slotData;
    ItemRescUI* icon = itemUI.get();
    if (icon) icon->Apply(data.itemUID, ItemResc::RescScale::down_04);
    UIUtil::SetTextFormat(label_ItemValue.get(), 970004, Manage::Utility::GetNumberString(data.itemCount));
    UIUtil::SetText(label_ItemName.get(), data.itemName);
    // Read only after icon->Apply, because the type is taken from the icon. Without an icon it is
    // None, which falls to the default case, so the dereference in the Card case has an icon
    // behind it.
    const ItemEffectType type = icon ? icon->GetItemRescType() : ItemEffectType::None;
    const auto shop = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Shop);
    // Switched on again first, since the Card and default cases hide it and a cell may be applied
    // more than once.
    UIUtil::SetActive(img_ItemBG.get(), true);
    switch (type) {
        case ItemEffectType::Gold:
        case ItemEffectType::Dia:
        case ItemEffectType::Box:
            AtlasImage::SetSprite(img_ItemBG.get(), shop, "UI_I_BG_001", false);
            break;
        case ItemEffectType::LevelUp:
        case ItemEffectType::Event:
            AtlasImage::SetSprite(img_ItemBG.get(), shop, "MATERIAL_BG", false);
            break;
        case ItemEffectType::Card:
            ShowCard(*icon, kCardScale);
            UIUtil::SetActive(img_ItemBG.get(), false);
            break;
        default:
            UIUtil::SetActive(img_ItemBG.get(), false);
    }
}

bool SlotItemUI::ShowCard(ItemRescUI& icon, float scale) {
    const ItemData* item = icon.GetItemData();
    // For a card item, itemEffectValue is the key the card is looked up by.
    std::shared_ptr<PlayerBase> card = item ? CardManager::Inst().Find(item->itemEffectValue) : nullptr;
    PlayerSmallCard* widget = icon.GetCardResc();
    // Nothing on the widget has been changed yet when this gives up, so a false return leaves the
    // icon as its own Apply made it.
    if (!card || !widget) return false;
    if (scale > 0.0f) widget->transform()->SetLocalScale({scale, scale, 1.0f});
    widget->Apply(card);
    widget->SetLevel(card.get());
    widget->SetActiveLevel(card->isHave);
    widget->SetActiveLevelUp(false);
    widget->SetActiveMainPlayerIcon(false);
    widget->SetEnableRaycase(false);
    return true;
}

void SlotItemUI::SetHaveItem(int count) {
    if (!haveGroup.get()) return;
    // A count of 0 hides the whole group; the label is still written, so it is current whenever
    // the group shows.
    UIUtil::SetActive(haveGroup.get(), count > 0);
    UIUtil::SetTextFormat(label_HaveItemValue.get(), 970003, count);
}

void SlotItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("itemUI", itemUI);
    v.Ref("label_ItemName", label_ItemName);
    v.Ref("label_HaveItemValue", label_HaveItemValue);
    v.Ref("label_ItemValue", label_ItemValue);
    v.Ref("haveGroup", haveGroup);
    v.Ref("img_ItemBG", img_ItemBG);
}
