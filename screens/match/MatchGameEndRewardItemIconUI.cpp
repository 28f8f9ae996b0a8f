/*
 * Shows one reward by letting the item picture load first, then choosing the background from the
 * type that the picture reports, and last writing the count.
 */
#include "screens/match/MatchGameEndRewardItemIconUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ItemUnit.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void MatchGameEndRewardItemIconUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiItemResc", uiItemResc);
    v.Ref("tmPro_ItemCount", tmPro_ItemCount);
    v.Ref("goBackBG", goBackBG);
    v.Ref("goCntBG", goCntBG);
}

void MatchGameEndRewardItemIconUI::Apply(const ItemUnit& item) {
    // Stays None when the icon has no picture component, which leads to a visible background with
    // "MATERIAL_BG".
    ItemEffectType type = ItemEffectType::None;
    if (ItemRescUI* resc = uiItemResc.get()) {
        resc->Apply(item.itemID, ItemResc::RescScale::down_06);
        type = resc->GetItemRescType();
    }
    if (engine::Image* bg = goBackBG.get()) {
        // A box is shown without a background; Gold and Dia get "GOLD_BG", everything else
        // "MATERIAL_BG". The object is switched on again for other types, so an icon can be reused
        // after a box.
        bg->gameObject()->SetActive(type != ItemEffectType::Box);
        const bool money = type == ItemEffectType::Gold || type == ItemEffectType::Dia;
        UIUtil::SetImageWithAtlas(bg, Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Shop),
                                  money ? "GOLD_BG" : "MATERIAL_BG");
    }
    SetItemCount(item.itemCount);
}

void MatchGameEndRewardItemIconUI::SetItemCount(int count) {
    if (tmPro_ItemCount)
        UIUtil::SetTextFormat(tmPro_ItemCount.get(), 922005, Manage::Utility::GetNumberString(count));
}
