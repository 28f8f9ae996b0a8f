/*
 * Lists the items a player needs, one pooled row for each, with the count held in the inventory.
 * Init builds the pool and has to run before Apply, which without a pool still sets the title and
 * visibility but adds no rows. Rows of the last player are removed first, even when the group is
 * about to hide.
 */
#include "screens/management/PlayerDetailItemGroupUI.h"

#include "engine/FieldVisitor.h"
#include "foundation/GameObjectPool.h"
#include "model/InvenManager.h"
#include "model/PlayerBase.h"
#include "screens/management/PlayerDetailItemUI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void PlayerDetailItemGroupUI::Init() {
    goPool = GameObjectPool::MakeComponent(
        gameObject(), UIManager::LoadOBJ(UIResc("Common/Item", "PlayerDetailItemUI")), 5, 5);
}

void PlayerDetailItemGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    UIUtil::SetText(label_Title.get(), 901147);
    GameObjectPool* pool = goPool.get();
    if (pool) pool->Remove(goRoot.get());
    const PlayerData* data = pBase ? pBase->playerData.get() : nullptr;
    const bool hasItems = data && data->IsNeedItem();
    SetActive(hasItems);
    if (!hasItems || !pool) return;
    for (int itemID : data->needItemIDs) {
        // Ids below 1 get no row, so {5, 0, 8} adds two.
        if (itemID < 1) continue;
        if (auto* item = pool->AddChild<PlayerDetailItemUI>(goRoot.get()))
            item->Apply(itemID, InvenManager::Inst().GetItemCount(itemID));
    }
}

void PlayerDetailItemGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("goRoot", goRoot);
}
