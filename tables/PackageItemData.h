#pragma once

// One slot of a reward package.
struct PackageItemData {
    int itemID = 0;
    int itemCount = 0;
    int denominator = 0;  // odds denominator of the slot
};
