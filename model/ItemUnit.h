#pragma once
#include <string>

#include "tables/ItemData.h"

// A count of one item. The item's row is looked up in the item table whenever it is asked for,
// so the unit holds the id alone; an id the table does not know is kept as 0 (no row).
struct ItemUnit {
    int itemID = 0;
    int itemCount = 0;

    ItemUnit() = default;
    // The id is kept only when it is above 0 and the table has its row.
    ItemUnit(int id, int count);

    // The item's row, or null.
    const ItemData* data() const;
    // A row, an id above 0 and a count above 0.
    bool isValid() const;
    // Setting an id of 0 or less, or one without a row, leaves the unit without a row.
    void SetItemID(int id);

    // The row's effect; None without a row.
    ItemEffectType GetItemType() const;
    // The item row's icon (a texture of "Texture/Item"); empty without a row.
    std::string GetItemIcon() const;
    // The item row's name string id; 0 without a row.
    int GetItemName() const;

    void SetItemCount(int count) { itemCount = count; }
    void AddItemCount(int count) { itemCount += count; }
    void UseItemCount(int count) { itemCount -= count; }
};
