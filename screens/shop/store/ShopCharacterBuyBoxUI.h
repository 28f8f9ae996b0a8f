#pragma once
#include "screens/shop/store/ShopBuyBoxUI.h"

class PlayerSmallCard;

// The buy box of player cards, level-up items and every recommended goods (main-registry slot
// ShopCharacterBuyBoxUI, overlay depth 910): the card the item names, when it names one, and the
// count.
class ShopCharacterBuyBoxUI : public ShopBuyBoxUI {
  public:
    static ShopCharacterBuyBoxUI* Open(std::shared_ptr<GoodsInfo> goods);

    void Init() override;
    void Apply(std::shared_ptr<GoodsInfo> goods) override;
    // The card of the item's effect value, on a card view made on first use; none for an item
    // that names no card.
    void SetCharacterCard(const GoodsInfo& goods);
    // The back key closes the box, except while the shop's tutorial runs; it is taken either way.
    bool Shuts() override;
    PlayerSmallCard* uiCharCard() const { return uiCharCard_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::GameObject> goCardRoot;
    engine::Handle<engine::Text> label_ItemCount;
    engine::Handle<PlayerSmallCard> uiCharCard_;
};
