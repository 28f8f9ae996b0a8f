#pragma once

// A count held of one item.
struct ItemUnit {
    int itemID = 0;
    int itemCount = 0;
};
