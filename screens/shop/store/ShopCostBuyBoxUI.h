#pragma once
#include "screens/shop/store/ShopBuyBoxUI.h"

class ItemRescUI;
struct ItemData;

// The buy box of money goods (gold and diamonds; main-registry slot ShopCostBuyBoxUI, overlay
// depth 910): the item's picture and count under a title by the item's kind.
class ShopCostBuyBoxUI : public ShopBuyBoxUI {
  public:
    static ShopCostBuyBoxUI* Open(std::shared_ptr<GoodsInfo> goods);

    void Init() override;
    void Apply(std::shared_ptr<GoodsInfo> goods) override;
    // 922034 gold, 922035 diamonds, 922026 box, 922027 card, 922028 level-up item, else 922029.
    static int TitleOf(const ItemData* item);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::GameObject> goItemRoot, spriteShopBG, goItemCount;
    engine::Handle<ItemRescUI> uiItemResc;
    engine::Handle<engine::Text> tmPro_ItemCount;
    const ItemData* itemData = nullptr;
};
