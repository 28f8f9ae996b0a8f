/*
 * Carries one experience gain through the event queue: Action opens the box with this event, and
 * the box calls Finish on closing, which passes the event to the stored callback.
 */
#include "screens/shop/account/AccountExpupEventData.h"

#include "screens/shop/account/AccountExpupBoxUI.h"
#include "tables/AccountLevelTBL.h"

bool AccountExpupEventData::IsPlay(int prevExp, int currExp, int prevLevel) {
    return prevExp < currExp && prevLevel < AccountLevelTBL::GetMaxLevel();
}

void AccountExpupEventData::Set(std::shared_ptr<PlayerBase> prev, std::shared_ptr<PlayerBase> curr,
                                int prevExp, int currExp, int prevLevel, int currLevel) {
    prevBase = std::move(prev);
    currBase = std::move(curr);
    prevUserExp = prevExp;
    currUserExp = currExp;
    prevUserLevel = prevLevel;
    currUserLevel = currLevel;
}

void AccountExpupEventData::Action() {
    // The event must already be owned by a shared_ptr, or shared_from_this throws.
    AccountExpupBoxUI::OpenBox(std::static_pointer_cast<AccountExpupEventData>(shared_from_this()));
}

void AccountExpupEventData::Finish() {
    if (onFinish_) onFinish_(shared_from_this());
}
