#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "foundation/MoneyType.h"
#include "ui/UIBase.h"

class GoodsInfo;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// What the shop's three buy boxes (cost, character, package) share: the title and the buy prompt,
// the price with its money icon or the free mark, the buy button that hands the goods back to the
// buy flow and closes the box, the close button and the back key, which close it.
class ShopBuyBoxUI : public UIBase, public engine::Authored {
  public:
    // Stores the goods and fills the box.
    virtual void Apply(std::shared_ptr<GoodsInfo> goods) = 0;
    // The money icon of the atlas NewCommon for a cost type; "-" for one without an icon.
    static const char* CostIconName(MoneyType type);
    void SetCostIcon(const GoodsInfo& goods);
    void SetCostValue(const GoodsInfo& goods);
    void SetActiveCostGroup(const GoodsInfo& goods);
    void OnBuyGoods();
    void OnClose();
    bool Shuts() override;

    std::function<void(std::shared_ptr<GoodsInfo>)> onClickBuy;
    const std::shared_ptr<GoodsInfo>& goodsInfo() const { return goodsInfo_; }

  protected:
    void Awake() override;
    // The money icon, the price and the cost groups of the stored goods.
    void ApplyCost();
    void CommonFields(engine::FieldVisitor& v);

    engine::Handle<engine::Text> label_BoxTitle, label_BuyDesc, label_CostValue, label_CostFree;
    engine::Handle<engine::GameObject> rootCost, rootCostFree;
    engine::Handle<engine::Image> sprite_CostType;
    std::shared_ptr<GoodsInfo> goodsInfo_;
};
