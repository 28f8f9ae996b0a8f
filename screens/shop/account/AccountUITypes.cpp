/*
 * Ties the panel classes of the account popup to the names under which the engine's component
 * registry looks them up, the names being plain strings that repeat the class names, so renaming a
 * class does not rename its key.
 */
#include "screens/shop/account/AccountUITypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/shop/account/AccountExpupBoxUI.h"
#include "screens/shop/account/AccountInfoGroupUI.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "screens/shop/account/EmblemBoxGroupUI.h"
#include "screens/shop/account/EmblemInfoGroupUI.h"
#include "screens/shop/account/EmblemItemUI.h"
#include "screens/shop/account/GameInfoCardItemUI.h"
#include "screens/shop/account/GameInfoGroupUI.h"
#include "screens/shop/account/GameInfoLeagueUI.h"
#include "screens/shop/account/GameInfoRosterUI.h"
#include "screens/shop/account/GameInfoStatisticsUI.h"
#include "screens/shop/account/UserNameChangeBoxUI.h"

void AccountUITypes::Register() {
    using engine::ComponentTypes;
    // The popup's name stands for the whole set: it is registered first, so finding it means an
    // earlier call has already run through the list. If the popup's own registration were moved
    // out of this function, the check would no longer tell whether the other panels are
    // registered.
    if (ComponentTypes::IsRegistered("AccountPopupUI")) return;
    ComponentTypes::Register<AccountPopupUI>("AccountPopupUI");
    ComponentTypes::Register<AccountInfoGroupUI>("AccountInfoGroupUI");
    ComponentTypes::Register<GameInfoGroupUI>("GameInfoGroupUI");
    ComponentTypes::Register<GameInfoRosterUI>("GameInfoRosterUI");
    ComponentTypes::Register<GameInfoCardItemUI>("GameInfoCardItemUI");
    ComponentTypes::Register<GameInfoLeagueUI>("GameInfoLeagueUI");
    ComponentTypes::Register<GameInfoStatisticsUI>("GameInfoStatisticsUI");
    ComponentTypes::Register<EmblemInfoGroupUI>("EmblemInfoGroupUI");
    ComponentTypes::Register<EmblemBoxGroupUI>("EmblemBoxGroupUI");
    ComponentTypes::Register<EmblemItemUI>("EmblemItemUI");
    ComponentTypes::Register<UserNameChangeBoxUI>("UserNameChangeBoxUI");
    ComponentTypes::Register<AccountExpupBoxUI>("AccountExpupBoxUI");
}
