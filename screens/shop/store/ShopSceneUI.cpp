#include "screens/shop/store/ShopSceneUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopMainSceneUI.h"
#include "ui/UIManagerMake.h"

void ShopSceneUI::Init() {
    NewBases(1);
    UIManager::Init();
}

ShopMainSceneUI* ShopSceneUI::ActiveLineUpMainSceneUI() {
    return Active<ShopMainSceneUI>(0, UIResc("Shop", "ShopMainSceneUI"), transform(), false, true);
}

void ShopSceneUI::InActiveLineUpMainSceneUI() { SetActive(false, 0); }
