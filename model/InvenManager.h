#pragma once
#include <unordered_map>

#include "model/InvenBase.h"

// The account's inventory: the count of each owned item, one entry per item. After Set, Add or
// Use no entry has a count of 0 or less, nor an id the item table does not know; counts stack
// without a limit and never expire.
class InvenManager {
  public:
    // This thread's one instance (see Singleton).
    static InvenManager& Inst();

    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // The item's entry, or null with "[InvenManager] is Not Find Item : ({0})" at error level.
    InvenBase* FindItem(int itemID);
    const InvenBase* FindItem(int itemID) const;
    bool IsFindItem(int itemID) const { return dicItems.contains(itemID); }
    // The count held; 0 when absent, without a log line.
    int GetItemCount(int itemID) const;

    // Held: the count becomes n (Set), grows by n (Add) or falls by n (Use). Not held: Set and Add
    // make an entry of n, Use makes none. An entry left at 0 or less is dropped.
    void Set(int itemID, int count);
    void Add(int itemID, int count);
    void Use(int itemID, int count);

    // Drops the entry when forced, or when its id or count is 0 or less; whether it was dropped.
    bool OnRemove(const InvenBase* item, bool force);
    bool OnRemove(int itemID, bool force);

    std::unordered_map<int, InvenBase> dicItems;

  private:
    InvenManager() = default;

    enum class Change { Set, Add, Use };
    void Apply(int itemID, int count, Change change);
};
