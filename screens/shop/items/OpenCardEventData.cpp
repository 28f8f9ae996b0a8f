/*
 * Hands the event to the card reveal box, which shares its ownership.
 */
#include "screens/shop/items/OpenCardEventData.h"

#include "screens/shop/items/OpenPlayerCardBoxUI.h"

void OpenCardEventData::Action() {
    OpenPlayerCardBoxUI::Open(std::static_pointer_cast<OpenCardEventData>(shared_from_this()));
}
