#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GoodsInfo;
class GoodsListInfo;
class ShopPromotionItemUI;
struct ItemUnit;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The promotion area of the shop: one card per promotion goods, made from the template its
// promotion row names (content pack "ShopPromotion") for every Apply; shown only while a card's
// sale runs.
class ShopPromotionGroupUI : public UIBase, public engine::Authored {
  public:
    void Apply(const GoodsListInfo* goodsInfos);
    void ItemClear();
    void SetPromotionItem(std::shared_ptr<GoodsInfo> goods);
    bool IsValid() const;
    void SetStaticUI();
    void Adjust();
    void OnPromotionBuy(std::shared_ptr<GoodsInfo> goods);
    void OnPromotionDetail(const ItemUnit& goods);
    const std::vector<engine::Handle<ShopPromotionItemUI>>& items() const { return pmItemList; }

    std::function<void(const ItemUnit&)> onPromotionDetail;
    std::function<void(std::shared_ptr<GoodsInfo>)> onPromotionBuy;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::GameObject> rootTitle, grid;
    engine::Handle<engine::Text> label_Title;
    std::vector<engine::Handle<ShopPromotionItemUI>> pmItemList;
};
