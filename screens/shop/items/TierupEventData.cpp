#include "screens/shop/items/TierupEventData.h"

#include "screens/shop/items/TierupBoxUI.h"

void TierupEventData::Action() {
    TierupBoxUI::Open(std::static_pointer_cast<TierupEventData>(shared_from_this()));
}
