/*
 * Fills a titled group with goods cells taken from a pool and shows the group only if a cell has
 * something to sell. Init has to run before Apply, because it makes the pool that SetGoodsItem
 * draws from. Apply empties the group, adds a cell per goods and then sets visibility. Layout is
 * not touched while cells are added: a flag is raised, and the next Update does the rebuild.
 */
#include "screens/shop/store/ShopGoodsListGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "model/GoodsListInfo.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopGoodsItemUI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void ShopGoodsListGroupUI::Init() {
    UIBase::Init();
    lstGoodsItems.clear();
    // Init can run again on the same group, so an existing pool is kept; only the handle list
    // starts empty each time.
    if (goPool) return;
    engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Shop", "ShopGoodsItemUI"));
    goPool = GameObjectPool::MakeComponent(gameObject(), templ, 5, 5);
}

void ShopGoodsListGroupUI::Apply(const GoodsListInfo* goodsInfos) {
    ClearPool();
    if (goodsInfos)
        for (const auto& goods : goodsInfos->lstData) SetGoodsItem(goods);
    SetActive(IsValid());
}

void ShopGoodsListGroupUI::ClearPool() {
    isReposition = false;
    GameObjectPool* pool = goPool.get();
    // The handles are dropped only when the pool reports that it removed the cells. Without a pool
    // or a root the list stays as it is.
    if (pool && transRebuilde && pool->Remove(transRebuilde->gameObject())) lstGoodsItems.clear();
}

void ShopGoodsListGroupUI::SetGoodsItem(std::shared_ptr<GoodsInfo> goods) {
    GameObjectPool* pool = goPool.get();
    ShopGoodsItemUI* cell =
        pool && transRebuilde ? pool->AddChild<ShopGoodsItemUI>(transRebuilde->gameObject()) : nullptr;
    if (!cell) return;
    cell->Init();
    cell->Apply(std::move(goods));
    // The lambda holds a bare this, so the group must outlive its cells' taps. It is set on each
    // use, which replaces the handler a reused cell still carries.
    cell->onClickGoods = [this](std::shared_ptr<GoodsInfo> g) { OnGoodsBuy(std::move(g)); };
    lstGoodsItems.emplace_back(cell);
    // Ten cells added in a row raise the same flag ten times and cost one rebuild.
    isReposition = true;
}

bool ShopGoodsListGroupUI::IsValid() const {
    // One valid cell is enough. An empty list gives false, so Apply with null or with no goods
    // hides the group.
    for (const auto& cell : lstGoodsItems)
        if (cell && cell->isValid()) return true;
    return false;
}

void ShopGoodsListGroupUI::Update() {
    if (isReposition) OnRebuilde();
}

void ShopGoodsListGroupUI::OnRebuilde() {
    // Lowered before the rebuild so that Update does not repeat it every frame.
    isReposition = false;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(transRebuilde.get());
}

void ShopGoodsListGroupUI::Adjust() {
    for (const auto& cell : lstGoodsItems)
        if (cell) cell->Adjust();
}

void ShopGoodsListGroupUI::SetTitle(int titleNo) { UIUtil::SetText(label_Title.get(), titleNo); }

void ShopGoodsListGroupUI::SetTitle(std::string_view title) { UIUtil::SetText(label_Title.get(), title); }

void ShopGoodsListGroupUI::OnGoodsBuy(std::shared_ptr<GoodsInfo> goods) {
    if (onGoodsBuy) onGoodsBuy(std::move(goods));
}

void ShopGoodsListGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("transRebuilde", transRebuilde);
}
