#pragma once
#include <string>
#include <vector>

#include "tables/PackageItemData.h"

// A reward package that a shop pack or a slot reward opens: its kept (non-empty) slots.
struct RulePackageData {
    int tID = 0;
    std::string meno;  // for the data authors
    std::vector<PackageItemData> lstItems;

    int count() const { return static_cast<int>(lstItems.size()); }
    // The slot at the index, or null past the end.
    const PackageItemData* Item(int index) const {
        return index >= 0 && index < count() ? &lstItems[index] : nullptr;
    }
    // The first slot of the item, or null.
    const PackageItemData* Find(int itemID) const {
        for (const PackageItemData& item : lstItems)
            if (item.itemID == itemID) return &item;
        return nullptr;
    }
    void Add(const PackageItemData& item) { lstItems.push_back(item); }
};
