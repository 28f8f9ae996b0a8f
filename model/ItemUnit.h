#pragma once
#include <string>

// A count held of one item.
struct ItemUnit {
    int itemID = 0;
    int itemCount = 0;

    // The item row's icon (a texture of "Texture/Item"); empty without a row.
    std::string GetItemIcon() const;
    // The item row's name string id; 0 without a row.
    int GetItemName() const;
};
