#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GoodsInfo;
class ItemRescUI;
struct ItemData;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One goods cell of the shop's lists: the item's picture, name and count, the price with its money
// icon or the free mark, and the sold-out and sale-ended marks. A tap raises onClickGoods, except
// on a recommended goods whose sale has ended. A goods without an item shows no cell.
class ShopGoodsItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(std::shared_ptr<GoodsInfo> goods);
    void Adjust();
    void OnClickGoods();
    bool isValid() const { return goods_ && itemData; }
    const std::shared_ptr<GoodsInfo>& goods() const { return goods_; }

    std::function<void(std::shared_ptr<GoodsInfo>)> onClickGoods;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void Update() override;
    void SetItemIcon(const ItemData& itData);
    void SetCostIcon(const GoodsInfo& goods);
    void SetActiveCostGroup(const GoodsInfo& goods);
    void SetBuyExpire(const GoodsInfo& goods);

    engine::Handle<engine::Text> label_ItemName, tmPro_ItemCount, label_CostValue, label_CostFree;
    engine::Handle<engine::GameObject> spriteShopBG, spriteNewCard, goItemCount, rootCost, rootCostFree,
        rootSoldOut, rootBuyExpire;
    engine::Handle<ItemRescUI> uiItemResc;
    engine::Handle<engine::Image> sprite_CostIcon;
    std::shared_ptr<GoodsInfo> goods_;
    const ItemData* itemData = nullptr;
};
