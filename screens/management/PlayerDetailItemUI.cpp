/*
 * Shows one item and its count through a single Apply call, which looks the item up first and
 * leaves the labels and icon untouched when there is no row.
 */
#include "screens/management/PlayerDetailItemUI.h"

#include "engine/FieldVisitor.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void PlayerDetailItemUI::Apply(int itemID, int count) {
    const ItemData* row = Manage::Utility::GetItemData(itemID);
    if (!row) return;
    // The name is fetched as text here, while the description goes in by id, because RemoveNewLine
    // needs the string itself.
    UIUtil::SetText(label_ItemName.get(),
                    UIUtil::RemoveNewLine(Manage::Utility::GetString(row->nameStringTID)));
    UIUtil::SetTextFormat(label_ItemValue.get(), 901148, count);
    UIUtil::SetText(label_ItemDesc.get(), row->descStringTID);
    if (ItemRescUI* icon = itemResc.get()) icon->Apply(itemID, ItemResc::RescScale::down_05);
}

void PlayerDetailItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("itemResc", itemResc);
    v.Ref("label_ItemName", label_ItemName);
    v.Ref("label_ItemDesc", label_ItemDesc);
    v.Ref("label_ItemValue", label_ItemValue);
}
