/*
 * Fills one material slot with an icon and the needed count, whose colour tells whether the amount
 * held is enough.
 */
#include "screens/shop/items/LevelupNeedItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void LevelupNeedItemUI::Apply(int itemID, int needCount, int haveItemCount) {
    // Holding exactly the needed count is enough: 5 of 5 gives true. It is set before the row
    // check, so it holds for an unknown id too.
    isSatisfy = haveItemCount >= needCount;
    if (!Manage::Utility::GetItemData(itemID)) return;
    UIUtil::SetTextFormat(txt_Cnt.get(), 810080, Manage::Utility::GetNumberString(needCount));
    UIUtil::SetColor(txt_Cnt.get(), isSatisfy ? satisfiedColor : missingColor);
    if (ItemRescUI* icon = itemResc.get()) icon->Apply(itemID, ItemResc::RescScale::down_04);
}

void LevelupNeedItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("itemResc", itemResc);
    v.Ref("img_Mask", img_Mask);
    v.Ref("label_Count", label_Count);
    v.Ref("txt_Cnt", txt_Cnt);
}
