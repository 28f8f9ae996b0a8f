#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class GameObjectPool;
class GoodsInfo;
class GoodsListInfo;
class ShopGoodsItemUI;
namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// A titled list of goods cells (pooled, 5 more at a time); shown only when a cell has a goods
// with an item. The cells' layout is rebuilt once in the frame after cells were added.
class ShopGoodsListGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const GoodsListInfo* goodsInfos);
    void ClearPool();
    void SetGoodsItem(std::shared_ptr<GoodsInfo> goods);
    bool IsValid() const;
    void Adjust();
    void SetTitle(int titleNo);
    void SetTitle(std::string_view title);
    void OnGoodsBuy(std::shared_ptr<GoodsInfo> goods);
    const std::vector<engine::Handle<ShopGoodsItemUI>>& goodsItems() const { return lstGoodsItems; }

    std::function<void(std::shared_ptr<GoodsInfo>)> onGoodsBuy;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;
    void OnRebuilde();

    engine::Handle<engine::Text> label_Title;
    engine::Handle<engine::RectTransform> transRebuilde;
    std::vector<engine::Handle<ShopGoodsItemUI>> lstGoodsItems;
    engine::Handle<GameObjectPool> goPool;
    bool isReposition = false;
};
