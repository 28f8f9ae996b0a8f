#pragma once
#include <map>

#include "foundation/Singleton.h"
#include "model/ItemUnit.h"

// The account's inventory: the count of each owned item.
class InvenManager : public Singleton<InvenManager> {
  public:
    // Leaves the manager fresh: it may run again after every return to the login scene.
    void Initialize();
    void Destroy();

    // Adds to the item's count, creating its entry.
    void Add(int itemID, int itemCount);
    // The item's entry, or null with "[InvenManager] is Not Find Item : ({0})".
    const ItemUnit* FindItem(int itemID) const;

  private:
    friend class Singleton<InvenManager>;
    InvenManager() = default;

    std::map<int, ItemUnit> items_;
};
