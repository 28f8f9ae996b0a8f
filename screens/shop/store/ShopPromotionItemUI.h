#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GoodsInfo;
class ShopPromotionItemIconUI;
struct ItemUnit;
struct ShopPromotionListData;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One promotion card: its title and text from the promotion table, the price, the purchase limit,
// the remaining sale time or the end date, up to as many content icons as the template has, and
// the sold-out and sale-ended marks. Its buy button takes no taps once the sale has ended.
class ShopPromotionItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(std::shared_ptr<GoodsInfo> goods);
    void Adjust() { Apply(goodsInfo); }
    void OnPromotionBuy();
    void OnPromotionDetail(const ItemUnit& goods);
    bool isValid() const;
    const std::shared_ptr<GoodsInfo>& goods() const { return goodsInfo; }

    std::function<void(const ItemUnit&)> onPromotionDetail;
    std::function<void(std::shared_ptr<GoodsInfo>)> onPromotionBuy;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Update() override;
    void SetTexts(const ShopPromotionListData& pmData, const GoodsInfo& goods);
    void SetIcons(const GoodsInfo& goods);

    std::vector<engine::Handle<ShopPromotionItemIconUI>> uiItemIcons;
    engine::Handle<engine::Text> label_GoodsName, label_GoodsDesc, label_CostValue, label_CostFree,
        label_LimitBuyDesc, label_LimitBuyValue, label_Expireime, label_EndTime;
    engine::Handle<engine::GameObject> rootCost, rootCostFree, rootSoldOut, rootBuyExpire;
    engine::Handle<engine::Image> sprite_CostIcon;
    std::shared_ptr<GoodsInfo> goodsInfo;
};
