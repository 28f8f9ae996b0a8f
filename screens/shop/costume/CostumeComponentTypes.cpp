/*
 * Ties type names to the component classes of the costume screen, so that a template naming one of
 * them gets the matching C++ type. A single call covers the panels, the small widgets inside them
 * and the scene entry, and it has to come before a template or the scene is asked for by name.
 */
#include "screens/shop/costume/CostumeComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "match/characters/CharacterComponentTypes.h"
#include "screens/common/PlayerDragZone.h"
#include "screens/common/lobby.h"
#include "screens/shop/costume/Costume3DLoadUI.h"
#include "screens/shop/costume/CostumeBottomGroupUI.h"
#include "screens/shop/costume/CostumeBuyBoxUI.h"
#include "screens/shop/costume/CostumeBuyItem.h"
#include "screens/shop/costume/CostumeCenterGroupUI.h"
#include "screens/shop/costume/CostumeDotUI.h"
#include "screens/shop/costume/CostumeMainSceneUI.h"
#include "screens/shop/costume/CostumeScene.h"
#include "screens/shop/costume/CostumeSceneUI.h"
#include "screens/shop/costume/CostumeTopGroupUI.h"

void CostumeComponentTypes::Register() {
    using engine::ComponentTypes;
    CharacterComponentTypes::Register();
    // The drag zone over the preview and the backdrop the preview stands in.
    ComponentTypes::Register<PlayerDragZone>("PlayerDragZone");
    // The string is the lookup key and has to match the name used in the templates, lower case
    // included.
    ComponentTypes::Register<lobby>("lobby");
    ComponentTypes::Register<CostumeSceneUI>("CostumeSceneUI");
    ComponentTypes::Register<CostumeMainSceneUI>("CostumeMainSceneUI");
    ComponentTypes::Register<Costume3DLoadUI>("Costume3DLoadUI");
    ComponentTypes::Register<CostumeTopGroupUI>("CostumeTopGroupUI");
    ComponentTypes::Register<CostumeCenterGroupUI>("CostumeCenterGroupUI");
    ComponentTypes::Register<CostumeBottomGroupUI>("CostumeBottomGroupUI");
    ComponentTypes::Register<CostumeDotUI>("CostumeDotUI");
    ComponentTypes::Register<CostumeBuyBoxUI>("CostumeBuyBoxUI");
    ComponentTypes::Register<CostumeBuyItem>("CostumeBuyItem");
    // This one goes to the scene manager instead of the component registry: CostumeScene is added
    // in code when its scene is created.
    CostumeScene::Register();
}
