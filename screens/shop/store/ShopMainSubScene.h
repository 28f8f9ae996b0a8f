#pragma once
#include <memory>

#include "engine/Object.h"
#include "model/GoodsListInfo.h"
#include "screens/shop/store/ShopSubScene.h"

class ShopMainSceneUI;
struct ItemUnit;

// The main shop screen's sub-scene and the buy flow behind every buy tap: a sold-out goods says
// so (922020); a promotion goes straight to the money check, other goods first through the buy
// box their kind calls for (cost box for gold and diamonds, package box for item boxes, character
// box for cards, level-up items and every recommended goods); the money check (922032 when the
// gold or diamonds do not reach the price), the confirmation (903004), then R_SHOP_BUY.
class ShopMainSubScene : public ShopSubScene {
  public:
    // The queries the screen is built from.
    class SetInfo {
      public:
        GoodsListInfo* GetPromotionGoodsList() const;
        GoodsListInfo* GetRecommendGoodsList() const;
        // The normal goods whose item is of that kind; none without normal goods.
        std::unique_ptr<GoodsListInfo> GetGoodsList(ItemEffectType type) const;
        static std::unique_ptr<GoodsListInfo> Get(const GoodsListInfo* lstInfo, ItemEffectType type);
    };

    explicit ShopMainSubScene(ShopScene* scene) : ShopSubScene(scene, Type::Main, true, false) {}

    void Enter() override;
    void Adjust() override;

    void OnGoodsBuyType(std::shared_ptr<GoodsInfo> goods);
    static void OnCostBox(std::shared_ptr<GoodsInfo> goods);
    static void OnPackageBox(std::shared_ptr<GoodsInfo> goods);
    static void OnCharacterBox(std::shared_ptr<GoodsInfo> goods);
    // The money check, then the confirmation, then the request.
    static void OnMsgGoodsBuy(std::shared_ptr<GoodsInfo> goods);
    static bool IsValidByCostValue(const GoodsInfo& goods);
    // R_SHOP_BUY without a check or a confirmation of its own.
    static void OnSendShopBuy(const GoodsInfo& goods);
    static void OnPromotionDetail(const ItemUnit& itemUnit);

    engine::Handle<ShopMainSceneUI> uiMainScene;
    SetInfo setInfo;
};
