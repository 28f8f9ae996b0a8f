/*
 * Gives the costume scene's UI a registry of one slot and opens the main costume screen in slot 0.
 */
#include "screens/shop/costume/CostumeSceneUI.h"

#include "screens/shop/costume/CostumeMainSceneUI.h"
#include "ui/UIManagerMake.h"

void CostumeSceneUI::Init() {
    NewBases(1);
    UIManager::Init();
}

CostumeMainSceneUI* CostumeSceneUI::ActiveCostumeMainSceneUI() {
    return Active<CostumeMainSceneUI>(0, UIResc("Costume", "CostumeMainSceneUI"), transform(), false, true);
}
