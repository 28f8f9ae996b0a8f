/*
 * Ties the components of item icons, box openings and the new player scene to the names that
 * templates use for them.
 */
#include "screens/shop/items/ItemComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/shop/items/ItemOpenRescUI.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "screens/shop/items/ItemResc.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/items/LevelupNeedItemUI.h"
#include "screens/shop/items/NewPlayerScene.h"
#include "screens/shop/items/OpenEmblemBoxUI.h"
#include "screens/shop/items/OpenPlayerCardBoxUI.h"
#include "screens/shop/items/OpenPlayerCardItemUI.h"
#include "screens/shop/items/TierupBoxUI.h"

void ItemComponentTypes::Register() {
    using engine::ComponentTypes;
    // The string is data as much as code: if a class is renamed, its string has to stay as it is,
    // or templates saved under the old name no longer match it. Each string here equals its class
    // name.
    ComponentTypes::Register<ItemResc>("ItemResc");
    ComponentTypes::Register<ItemRescUI>("ItemRescUI");
    ComponentTypes::Register<ItemOpenRescUI>("ItemOpenRescUI");
    ComponentTypes::Register<ItemOpenUI>("ItemOpenUI");
    ComponentTypes::Register<OpenPlayerCardBoxUI>("OpenPlayerCardBoxUI");
    ComponentTypes::Register<OpenPlayerCardItemUI>("OpenPlayerCardItemUI");
    ComponentTypes::Register<OpenEmblemBoxUI>("OpenEmblemBoxUI");
    ComponentTypes::Register<TierupBoxUI>("TierupBoxUI");
    ComponentTypes::Register<LevelupNeedItemUI>("LevelupNeedItemUI");
    ComponentTypes::Register<NewPlayerScene>("NewPlayerScene");
}
