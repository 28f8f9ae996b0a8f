/*
 * Set, Add and Use all go through Apply, which finds or makes the entry, changes its count and
 * then lets OnRemove drop it if nothing is left. Pointers from FindItem lead into the map and end
 * with their entry, so they should not be kept across a change.
 */
#include "model/InvenManager.h"

#include "engine/Log.h"
#include "foundation/Singleton.h"

InvenManager& InvenManager::Inst() {
    return Singleton<InvenManager>::Inst([] { return new InvenManager(); });
}

void InvenManager::Initialize() { dicItems.clear(); }

void InvenManager::Destroy() { dicItems.clear(); }

InvenBase* InvenManager::FindItem(int itemID) {
    return const_cast<InvenBase*>(static_cast<const InvenManager&>(*this).FindItem(itemID));
}

const InvenBase* InvenManager::FindItem(int itemID) const {
    auto it = dicItems.find(itemID);
    if (it != dicItems.end()) return &it->second;
    engine::Log::Error("[InvenManager] is Not Find Item : ({0})", itemID);
    return nullptr;
}

int InvenManager::GetItemCount(int itemID) const {
    auto it = dicItems.find(itemID);
    return it != dicItems.end() ? it->second.itemCount : 0;
}

void InvenManager::Set(int itemID, int count) { Apply(itemID, count, Change::Set); }

void InvenManager::Add(int itemID, int count) { Apply(itemID, count, Change::Add); }

void InvenManager::Use(int itemID, int count) { Apply(itemID, count, Change::Use); }

void InvenManager::Apply(int itemID, int count, Change change) {
    // FindItem logs an error for an item not held, so the first Set or Add of an item writes that
    // line too.
    InvenBase* item = FindItem(itemID);
    if (!item) {
        if (change == Change::Use) return;
        InvenBase made(itemID, count);
        // The key is the id the new entry carries, not the argument, because OnRemove looks the
        // entry up by its own id.
        item = &(dicItems[made.itemID] = made);
    } else if (change == Change::Set) {
        item->SetItemCount(count);
    } else if (change == Change::Add) {
        item->AddItemCount(count);
    } else {
        item->UseItemCount(count);
    }
    // Holding 3 and using 3 leaves 0, and the entry goes here; item may point to nothing
    // afterwards.
    OnRemove(item, false);
}

bool InvenManager::OnRemove(const InvenBase* item, bool force) {
    if (!item) return false;
    if (!force && item->itemID > 0 && item->itemCount > 0) return false;
    // Entries are stored under their own id, so the key finds the entry itself.
    auto it = dicItems.find(item->itemID);
    // Comparing addresses refuses a copy that merely has the same id, so only the stored entry
    // itself can be erased.
    if (it == dicItems.end() || &it->second != item) return false;
    dicItems.erase(it);
    return true;
}

bool InvenManager::OnRemove(int itemID, bool force) { return OnRemove(FindItem(itemID), force); }
