#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "screens/shop/store/ShopMainSubScene.h"
#include "ui/UIBase.h"

class GameObjectPool;
class ShopGoodsListGroupUI;
class ShopPromotionGroupUI;
class ShopRecommendGroupUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The main shop screen: the promotion area, the recommended area, then the normal goods grouped by the kind
// of item they sell (gold and diamonds last), each group a titled list of cells, and the withdrawal-right
// notice. Buy taps of every area go up as onGoodsBuy.
class ShopMainSceneUI : public UIBase, public engine::Authored {
  public:
    // The withdrawal-right notice: its text and its detail button's label.
    struct WiderrufsrechUI {
        engine::Handle<engine::Text> label_Desc, label_DetailViewDesc;
        void Init();
    };

    void Init() override;
    void SetTitle();
    void Apply(const ShopMainSubScene::SetInfo& setInfo);
    // None empties and hides the area.
    void SetPromotionGoodsList(const GoodsListInfo* lstInfo);
    void SetRecommendGoodsList(const GoodsListInfo* lstInfo);
    void SetNormalGoodsList(const ShopMainSubScene::SetInfo& setInfo);
    void SetGoodsList(ItemEffectType type, const GoodsListInfo* goodsInfos);
    bool IsExceptionType(ItemEffectType type) const;
    static std::string GetGoodsGroupName(ItemEffectType type);
    void ClearPool();
    void NormalGoodsListResize();
    // Every shown goods applied again; the lists are not rebuilt.
    void Adjust();
    void OnGoodsBuy(std::shared_ptr<GoodsInfo> goods);
    void OnPromotionDetail(const ItemUnit& goods);
    void OnClickWiderrufsrechDetail();

    const std::vector<engine::Handle<ShopGoodsListGroupUI>>& goodsGroups() const { return lstGoodsListGroup; }
    ShopRecommendGroupUI* recommendGroup() const { return uiRecommendGroup.get(); }
    ShopPromotionGroupUI* promotionGroup() const { return uiPromotionGroup.get(); }

    std::function<void(const ItemUnit&)> onPromotionDetail;
    std::function<void(std::shared_ptr<GoodsInfo>)> onGoodsBuy;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<ShopPromotionGroupUI> uiPromotionGroup;
    engine::Handle<ShopRecommendGroupUI> uiRecommendGroup;
    engine::Handle<engine::GameObject> normalGoodsRoot;
    WiderrufsrechUI uiWiderrufsrech;
    std::vector<engine::Handle<ShopGoodsListGroupUI>> lstGoodsListGroup;
    engine::Handle<GameObjectPool> goPool;
    engine::Handle<engine::Text> txt_Title;
    std::vector<ItemEffectType> lstExceptionTypes;
};
