/*
 * Ties the shop's component classes to the names they are looked up by. Register makes one call
 * for each panel or widget and ends with the scene, which registers itself through its own
 * function.
 */
#include "screens/shop/store/ShopComponentTypes.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopCharacterBuyBoxUI.h"
#include "screens/shop/store/ShopCostBuyBoxUI.h"
#include "screens/shop/store/ShopGoodsItemUI.h"
#include "screens/shop/store/ShopGoodsListGroupUI.h"
#include "screens/shop/store/ShopMainSceneUI.h"
#include "screens/shop/store/ShopPackageBuyBoxUI.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "screens/shop/store/ShopPromotionGroupUI.h"
#include "screens/shop/store/ShopPromotionItemIconUI.h"
#include "screens/shop/store/ShopPromotionItemUI.h"
#include "screens/shop/store/ShopRecommendGroupUI.h"
#include "screens/shop/store/ShopScene.h"
#include "screens/shop/store/ShopSceneUI.h"

void ShopComponentTypes::Register() {
    using engine::ComponentTypes;
    // The name is a plain string that the compiler doesn't check against the class. Renaming a
    // class therefore leaves its string as it was, and changing a string means changing the
    // templates that use it. A new panel needs its header included above and a line of its own
    // here.
    ComponentTypes::Register<ShopSceneUI>("ShopSceneUI");
    ComponentTypes::Register<ShopMainSceneUI>("ShopMainSceneUI");
    ComponentTypes::Register<ShopGoodsListGroupUI>("ShopGoodsListGroupUI");
    ComponentTypes::Register<ShopRecommendGroupUI>("ShopRecommendGroupUI");
    ComponentTypes::Register<ShopPromotionGroupUI>("ShopPromotionGroupUI");
    ComponentTypes::Register<ShopPromotionItemUI>("ShopPromotionItemUI");
    ComponentTypes::Register<ShopPromotionItemIconUI>("ShopPromotionItemIconUI");
    ComponentTypes::Register<ShopGoodsItemUI>("ShopGoodsItemUI");
    // ShopBuyBoxUI, the base of the buy boxes, has no line here: its Apply is pure virtual, so no
    // object of it can be made.
    ComponentTypes::Register<ShopCostBuyBoxUI>("ShopCostBuyBoxUI");
    ComponentTypes::Register<ShopCharacterBuyBoxUI>("ShopCharacterBuyBoxUI");
    ComponentTypes::Register<ShopPackageBuyBoxUI>("ShopPackageBuyBoxUI");
    ComponentTypes::Register<ShopPackageDetailViewBoxUI>("ShopPackageDetailViewBoxUI");
    ShopScene::Register();
}
