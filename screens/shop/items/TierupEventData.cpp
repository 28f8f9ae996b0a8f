/*
 * Carries a level-up's figures to the box: Set copies them in, and Action opens the box with this
 * same event.
 */
#include "screens/shop/items/TierupEventData.h"

#include "model/ExpupDirectInfo.h"
#include "screens/shop/items/TierupBoxUI.h"

void TierupEventData::Set(const ExpupDirectInfo* info) {
    if (!info) return;
    prevBase = info->prevBase;
    currBase = info->currBase;
    prevUserExp = info->prevUserExp;
    currUserExp = info->currUserExp;
    prevUserLevel = info->prevUserLevel;
    currUserLevel = info->currUserLevel;
}

// The cast gives null for an event of another type, and the overload above then leaves the fields
// untouched.
void TierupEventData::Set(const IEventAction* event) { Set(dynamic_cast<const ExpupDirectInfo*>(event)); }

void TierupEventData::Action() {
    // The event must already be owned by a shared_ptr; the box then shares it until it closes.
    TierupBoxUI::Open(std::static_pointer_cast<TierupEventData>(shared_from_this()));
}
