/*
 * Shows one item as a child object of the widget and keeps the item's table row beside it. Apply
 * clears the old icon, looks up the row and clones a card or icon template; the getters then find
 * the behaviour on that clone.
 */
#include "screens/shop/items/ItemRescUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

engine::GameObject* ItemRescUI::Apply(int id, ItemResc::RescScale scale) {
    // Runs before the lookup, so an id that fails below leaves the widget empty instead of showing
    // the previous item.
    Remove();
    itemID = id;
    itemData = Manage::Utility::GetItemData(id);
    if (!itemData) return nullptr;
    const bool card = itemData->itemEffectType == ItemEffectType::Card;
    engine::GameObject* templ = card ? UIManager::LoadOBJ(UIResc("Common", "PlayerSmallCard"))
                                     : AssetLoader::LoadAsset<engine::GameObject>("Item", itemData->itemIcon);
    // The row stays set here, so GetItemRescType still answers although no icon is shown.
    if (!templ) return nullptr;
    goResc = UIUtil::GetTemplateClone(gameObject(), templ);
    // The scale is only stored here, for icons that carry an ItemResc; cards ignore the argument.
    if (!card)
        if (ItemResc* resc = GetItemResc()) resc->Apply(scale, ItemResc::RescState::idel);
    return goResc.get();
}

ItemResc* ItemRescUI::GetItemResc() const {
    engine::GameObject* go = goResc.get();
    return go ? go->GetComponent<ItemResc>() : nullptr;
}

PlayerSmallCard* ItemRescUI::GetCardResc() const {
    engine::GameObject* go = goResc.get();
    return go ? go->GetComponentInChildren<PlayerSmallCard>(true) : nullptr;
}

void ItemRescUI::Remove() {
    if (engine::GameObject* go = goResc.get()) {
        // Unparenting takes the old icon out of the widget's children at once, whenever the
        // destruction itself takes effect.
        go->transform()->SetParent(nullptr, false);
        engine::GameObject::Destroy(go);
    }
    goResc = nullptr;
    itemData = nullptr;
}

ItemEffectType ItemRescUI::GetItemRescType() const {
    return itemData ? itemData->itemEffectType : ItemEffectType::None;
}
