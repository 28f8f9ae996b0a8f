/*
 * Fills in a shop entry's item and sub items and looks sub items up by id.
 */
#include "model/GoodsInfo.h"

#include <algorithm>

#include "model/Utility.h"

void GoodsInfo::itemID(int id) { itemData = id > 0 ? Manage::Utility::GetItemData(id) : nullptr; }

void GoodsInfo::Add(int id, int count) {
    if (id > 0 && count > 0) Add(ItemUnit(id, count));
}

void GoodsInfo::Add(const ItemUnit& unit) {
    if (!unit.isValid() || Find(unit.itemID)) return;
    subItems.push_back(unit);
}

const ItemUnit* GoodsInfo::Find(int id) const {
    auto it =
        std::find_if(subItems.begin(), subItems.end(), [id](const ItemUnit& u) { return u.itemID == id; });
    // The pointer leads into the vector, so a later Add that makes it grow can leave it dangling.
    return it == subItems.end() ? nullptr : &*it;
}

std::string GoodsInfo::getPrice() const { return Manage::Utility::GetNumberString(costValue); }
