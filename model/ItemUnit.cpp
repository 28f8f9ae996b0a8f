/*
 * Resolves an item id against the item table on each call, so the getters fall back to None, an
 * empty string or 0 when no row is found.
 */
#include "model/ItemUnit.h"

#include "model/Utility.h"

ItemUnit::ItemUnit(int id, int count) : itemCount(count) { SetItemID(id); }

const ItemData* ItemUnit::data() const { return Manage::Utility::GetItemData(itemID); }

bool ItemUnit::isValid() const { return itemID > 0 && itemCount > 0 && data(); }

void ItemUnit::SetItemID(int id) {
    const ItemData* row = Manage::Utility::GetItemData(id);
    // The id is taken from the row, so an unknown one ends as 0.
    itemID = row ? row->TID : 0;
}

ItemEffectType ItemUnit::GetItemType() const {
    const ItemData* row = data();
    return row ? row->itemEffectType : ItemEffectType::None;
}

std::string ItemUnit::GetItemIcon() const {
    const ItemData* row = data();
    return row ? row->itemIcon : std::string();
}

int ItemUnit::GetItemName() const {
    const ItemData* row = data();
    return row ? row->nameStringTID : 0;
}
