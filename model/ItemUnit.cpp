#include "model/ItemUnit.h"

#include "model/Utility.h"
#include "tables/ItemData.h"

std::string ItemUnit::GetItemIcon() const {
    const ItemData* data = Manage::Utility::GetItemData(itemID);
    return data ? data->itemIcon : std::string();
}

int ItemUnit::GetItemName() const {
    const ItemData* data = Manage::Utility::GetItemData(itemID);
    return data ? data->nameStringTID : 0;
}
