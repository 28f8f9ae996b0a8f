/*
 * Reads the taken items by position and passes the opening's start and end to callbacks, doing
 * nothing where none is set.
 */
#include "model/ItemPackageBoxInfo.h"

PackageItemUnit* ItemPackageBoxInfo::GetItemUnit() {
    return openCount >= 0 && openCount < takeCount() ? &lstItemUnits[openCount] : nullptr;
}

void ItemPackageBoxInfo::Reset() {
    nextKey = 0;
    bundleCount = 0;
    key = 0;
    itemID = 0;
    itemCount = 0;
    openCount = 0;
    ClearItemUnit();
}

void ItemPackageBoxInfo::Action() {
    if (onAction) onAction(*this);
}

void ItemPackageBoxInfo::Finish() {
    if (onFinish_) onFinish_(shared_from_this());
}
