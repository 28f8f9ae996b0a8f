/*
 * Fills one row of the prize list with icon, count, chance and rarity styling. Apply lets the icon
 * resolve the item first, and the item's type then decides the background and whether the detail
 * button shows. The row's own type, Rare or Normal, separately picks the name label and the frame
 * sprites. OnClickDetail hands the icon's item to the package detail box.
 */
#include "screens/content/SlotViewItem.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/content/SlotItemUI.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void SlotViewItem::Awake() {
    RegisterMethod("OnClickDetail", [this] { OnClickDetail(); });
}

void SlotViewItem::Apply(const SlotListData& slotData) {
    data = slotData;
    ItemRescUI* icon = itemUI.get();
    if (icon) icon->Apply(data.itemUID, ItemResc::RescScale::down_04);
    UIUtil::SetTextFormat(label_ItemValue.get(), 970004, Manage::Utility::GetNumberString(data.itemCount));
    // The stored probability is in hundredths of a percent, so 1250 is shown as 12.5. Dividing by
    // 100.0 keeps the fraction that an integer division would drop.
    UIUtil::SetTextFormat(label_Percent.get(), 970019, fmt::format("{0:.1f}", data.probability / 100.0));
    // Has to follow icon->Apply, as the type comes from the icon. A missing icon gives None, so
    // the Card branch below, which dereferences the icon, is not entered without one.
    const ItemEffectType type = icon ? icon->GetItemRescType() : ItemEffectType::None;
    UIUtil::SetActive(btn_Detail.get(), type == ItemEffectType::Box);
    const auto shop = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Shop);
    // Gold, diamonds and boxes share one background, and level-up and event items another. Other
    // types leave the sprite as it is. A card is passed a scale of 0, which makes ShowCard keep
    // the widget's own size, unlike the smaller cards of SlotItemUI.
    if (type == ItemEffectType::Gold || type == ItemEffectType::Dia || type == ItemEffectType::Box)
        AtlasImage::SetSprite(img_ItemBG.get(), shop, "UI_I_BG_001", false);
    else if (type == ItemEffectType::LevelUp || type == ItemEffectType::Event)
        AtlasImage::SetSprite(img_ItemBG.get(), shop, "MATERIAL_BG", false);
    else if (type == ItemEffectType::Card)
        SlotItemUI::ShowCard(*icon, 0.0f);
    // Both labels get the same name and the type then shows one of them, so the styling of each
    // stays in the authored layout.
    UIUtil::SetText(label_RareName.get(), data.itemName);
    UIUtil::SetText(label_NormalName.get(), data.itemName);
    UIUtil::SetActive(label_RareName.get(), data.type == SlotType::Rare);
    UIUtil::SetActive(label_NormalName.get(), data.type == SlotType::Normal);
    // Only Rare gets the rare sprites; any other type falls to the normal pair.
    const bool rare = data.type == SlotType::Rare;
    AtlasImage::SetSprite(img_BG.get(), Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                          rare ? "UI_C_BG_003" : "UI_C_BG_001", false);
    AtlasImage::SetSprite(img_ProbabilityBG.get(),
                          Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::SlotEvent),
                          rare ? "S_EVENT_P_001" : "S_EVENT_P_002", false);
}

void SlotViewItem::OnClickDetail() {
    // The item is null-checked here because the button's visibility depends on the type alone.
    if (ItemRescUI* icon = itemUI.get(); icon && icon->GetItemData())
        ShopPackageDetailViewBoxUI::Open(icon->GetItemData());
}

void SlotViewItem::Fields(engine::FieldVisitor& v) {
    v.Ref("label_RareName", label_RareName);
    v.Ref("label_NormalName", label_NormalName);
    v.Ref("label_Percent", label_Percent);
    v.Ref("label_ItemValue", label_ItemValue);
    v.Ref("img_BG", img_BG);
    v.Ref("img_ItemBG", img_ItemBG);
    v.Ref("img_ProbabilityBG", img_ProbabilityBG);
    v.Ref("btn_Detail", btn_Detail);
    v.Ref("itemUI", itemUI);
}
