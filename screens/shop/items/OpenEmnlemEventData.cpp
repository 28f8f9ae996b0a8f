/*
 * Hands the event to the emblem reveal box, which shares its ownership.
 */
#include "screens/shop/items/OpenEmnlemEventData.h"

#include "screens/shop/items/OpenEmblemBoxUI.h"

void OpenEmnlemEventData::Action() {
    OpenEmblemBoxUI::OpenBox(std::static_pointer_cast<OpenEmnlemEventData>(shared_from_this()));
}
