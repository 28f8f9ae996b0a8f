/*
 * Builds the promotion area from cards whose look is chosen per goods. Unlike the normal goods
 * there is no pool, since each row can name a different template: Apply destroys the old cards,
 * clones new ones and then decides whether the area is shown. Taps on a card pass through this
 * group to the callbacks set by the screen.
 */
#include "screens/shop/store/ShopPromotionGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "model/GoodsInfo.h"
#include "model/GoodsListInfo.h"
#include "screens/shop/store/ShopPromotionItemUI.h"
#include "tables/ShopPromotionListTBL.h"
#include "ui/UIUtil.h"

void ShopPromotionGroupUI::Apply(const GoodsListInfo* goodsInfos) {
    ItemClear();
    if (goodsInfos)
        for (const auto& goods : goodsInfos->lstData) SetPromotionItem(goods);
    SetActive(IsValid());
}

void ShopPromotionGroupUI::ItemClear() {
    // Goes from the last card to the first and destroys the whole game object, not just the
    // component. Cards that are already gone have empty handles and are skipped.
    for (auto it = pmItemList.rbegin(); it != pmItemList.rend(); ++it)
        if (ShopPromotionItemUI* card = it->get()) engine::GameObject::Destroy(card->gameObject());
    pmItemList.clear();
}

void ShopPromotionGroupUI::SetPromotionItem(std::shared_ptr<GoodsInfo> goods) {
    // Each step depends on the one before: table row, template, clone, card component. If one is
    // missing, the rest become null and this goods gets no card, while the other goods are still
    // added.
    const ShopPromotionListData* row = goods ? ShopPromotionListTBL::GetData(goods->uID) : nullptr;
    engine::GameObject* templ =
        row ? AssetLoader::LoadAsset<engine::GameObject>("ShopPromotion", row->templateName) : nullptr;
    // Without a grid the cards are placed directly under the group's own object.
    engine::GameObject* parent = grid ? grid.get() : gameObject();
    engine::GameObject* copy = templ ? UIUtil::GetTemplateClone(parent, templ) : nullptr;
    ShopPromotionItemUI* card = copy ? copy->GetComponent<ShopPromotionItemUI>() : nullptr;
    if (!card) return;
    card->Init();
    card->Apply(std::move(goods));
    // Set after Apply and bound to this group, which outlives the cards because ItemClear destroys
    // them from here.
    card->onPromotionBuy = [this](std::shared_ptr<GoodsInfo> g) { OnPromotionBuy(std::move(g)); };
    card->onPromotionDetail = [this](const ItemUnit& unit) { OnPromotionDetail(unit); };
    pmItemList.emplace_back(card);
}

bool ShopPromotionGroupUI::IsValid() const {
    for (const auto& card : pmItemList)
        if (card && card->isValid() && !card->goods()->expireTimer.isExpire()) return true;
    return false;
}

void ShopPromotionGroupUI::SetStaticUI() { UIUtil::SetText(label_Title.get(), 922012); }

void ShopPromotionGroupUI::Adjust() {
    // Refreshes the cards only; visibility is decided in Apply.
    for (const auto& card : pmItemList)
        if (card) card->Adjust();
}

void ShopPromotionGroupUI::OnPromotionBuy(std::shared_ptr<GoodsInfo> goods) {
    if (onPromotionBuy) onPromotionBuy(std::move(goods));
}

void ShopPromotionGroupUI::OnPromotionDetail(const ItemUnit& goods) {
    if (onPromotionDetail) onPromotionDetail(goods);
}

void ShopPromotionGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("rootTitle", rootTitle);
    v.Ref("label_Title", label_Title);
    v.Ref("grid", grid);
}
