#pragma once
#include "screens/shop/store/ShopGoodsListGroupUI.h"

// The recommended area of the shop: a row of goods cells under the countdown they all share (that
// of the first cell's goods), hidden once that sale has ended.
class ShopRecommendGroupUI : public ShopGoodsListGroupUI {
  public:
    void Init() override;
    // The goods of the first cell; none without cells.
    std::shared_ptr<GoodsInfo> expireInfo() const;
    void SetExpireTime(const GoodsInfo* goods);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;

  private:
    engine::Handle<engine::Text> label_ExpireTime;
};
