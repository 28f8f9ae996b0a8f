/*
 * Fills a reward icon from an item id and a count, and lets the item's type decide what surrounds
 * it. Apply hands the id to the inner ItemRescUI first, because the type that picks the background
 * and the info button is read back from it.
 */
#include "screens/content/EventRescUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void EventRescUI::Awake() {
    RegisterMethod("OnClickItemInfo", [this] { OnClickItemInfo(); });
}

ItemRescUI* EventRescUI::Apply(int id, int cnt) {
    ItemRescUI* icon = rescItem.get();
    if (icon) icon->Apply(id, ItemResc::RescScale::down_07);
    // Without an icon the type is None, which hides the info button and leaves the background
    // shown.
    const ItemEffectType type = icon ? icon->GetItemRescType() : ItemEffectType::None;
    UIUtil::SetActive(goInfo.get(), type == ItemEffectType::Box);
    UIUtil::SetActive(goBG.get(), type != ItemEffectType::Card && type != ItemEffectType::Box);
    const auto shop = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Shop);
    // Types outside these two branches get no new sprite, so the background keeps the one it has.
    if (type == ItemEffectType::Gold || type == ItemEffectType::Dia)
        AtlasImage::SetSprite(goBG.get(), shop, "GOLD_BG", false);
    else if (type == ItemEffectType::LevelUp)
        AtlasImage::SetSprite(goBG.get(), shop, "MATERIAL_BG", false);
    UIUtil::SetTextFormat(txt_Cnt.get(), 810080, Manage::Utility::GetNumberString(cnt));
    return icon;
}

void EventRescUI::OnClickItemInfo() {
    if (ItemRescUI* icon = rescItem.get(); icon && icon->GetItemData())
        ShopPackageDetailViewBoxUI::Open(icon->GetItemData());
}

void EventRescUI::Fields(engine::FieldVisitor& v) {
    v.Ref("goBG", goBG);
    v.Ref("rescItem", rescItem);
    v.Ref("txt_Cnt", txt_Cnt);
    v.Ref("goCount", goCount);
    v.Ref("goInfo", goInfo);
}
