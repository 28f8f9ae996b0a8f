/*
 * Fills one item icon with its count and background, choosing the look from the type the inner
 * icon reports. Apply returns that inner icon, so a caller can go on to adjust it, or null when
 * there is none.
 */
#include "screens/shop/items/ItemOpenRescUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

ItemRescUI* ItemOpenRescUI::Apply(int id, int cnt) {
    ItemRescUI* resc = rescItem.get();
    if (!resc) return nullptr;
    resc->Apply(id, ItemResc::RescScale::down_07);
    // The type is asked for only after the icon has been applied, so that it belongs to this id
    // and not to the one shown before.
    const ItemEffectType type = resc->GetItemRescType();
    ActiveNew(false);
    ActiveCount(type != ItemEffectType::Box);
    if (engine::Image* bg = goBG.get()) {
        bg->gameObject()->SetActive(type != ItemEffectType::Card && type != ItemEffectType::Box);
        const auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Shop);
        if (type == ItemEffectType::Gold || type == ItemEffectType::Dia)
            UIUtil::SetImageWithAtlas(bg, atlas, "GOLD_BG");
        else if (type == ItemEffectType::LevelUp)
            UIUtil::SetImageWithAtlas(bg, atlas, "MATERIAL_BG");
    }
    // The text is written for boxes too, although their count object is hidden.
    UIUtil::SetTextFormat(txt_Cnt.get(), 810080, Manage::Utility::GetNumberString(cnt));
    return resc;
}

void ItemOpenRescUI::ActiveNew(bool active) {
    if (engine::GameObject* go = goNew.get()) go->SetActive(active);
}

void ItemOpenRescUI::ActiveCount(bool active) {
    if (engine::GameObject* go = goCount.get()) go->SetActive(active);
}

void ItemOpenRescUI::Fields(engine::FieldVisitor& v) {
    v.Ref("goBG", goBG);
    v.Ref("rescItem", rescItem);
    v.Ref("txt_Cnt", txt_Cnt);
    v.Ref("goCount", goCount);
    v.Ref("goNew", goNew);
}
