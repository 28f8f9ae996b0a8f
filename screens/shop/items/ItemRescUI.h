#pragma once
#include "engine/Object.h"
#include "screens/shop/items/ItemResc.h"
#include "tables/ItemData.h"
#include "ui/UIBase.h"

class PlayerSmallCard;
namespace engine {
class GameObject;
}

// The item icon widget every item list uses: a player card for card items, else the item's own
// icon object (the template named by the item row's icon in the folder "Item"), made as a child
// of the widget.
class ItemRescUI : public UIBase {
  public:
    // Replaces the icon; null (nothing shown) for an id without a row or without an icon object.
    engine::GameObject* Apply(int id, ItemResc::RescScale scale);
    // The icon object's behaviour, or null.
    ItemResc* GetItemResc() const;
    // The card widget of a card item's icon, or null.
    PlayerSmallCard* GetCardResc() const;
    // Destroys the icon and forgets the row.
    void Remove();
    // The row's effect; None without a row.
    ItemEffectType GetItemRescType() const;
    const ItemData* GetItemData() const { return itemData; }

    int itemID = 0;
    const ItemData* itemData = nullptr;
    engine::Handle<engine::GameObject> goResc;
};
