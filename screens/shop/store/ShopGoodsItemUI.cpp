/*
 * Fills one goods cell, keeps it current and passes taps on. Apply stores the goods with their
 * item, hides the cell when either is missing, and otherwise fills the picture, the price and the
 * marks. Adjust runs Apply again on the stored goods to pick up changes in them, while Update
 * rechecks only the end of a recommended sale. Taps end in onClickGoods, which receives the stored
 * goods.
 */
#include "screens/shop/store/ShopGoodsItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/CardManager.h"
#include "model/GoodsInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/shop/items/ItemRescUI.h"
#include "screens/shop/store/ShopBuyBoxUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void ShopGoodsItemUI::Awake() {
    RegisterMethod("OnClickGoods", [this] { OnClickGoods(); });
}

void ShopGoodsItemUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_CostFree.get(), 922023);
}

void ShopGoodsItemUI::Apply(std::shared_ptr<GoodsInfo> goods) {
    goods_ = std::move(goods);
    itemData = goods_ ? goods_->itemData : nullptr;
    // isValid reads goods_ and itemData, so both are set first. The call also brings back a cell
    // that earlier goods without an item had hidden.
    SetActive(isValid());
    if (!isValid()) return;
    UIUtil::SetText(label_ItemName.get(), itemData->nameStringTID);
    if (tmPro_ItemCount)
        UIUtil::SetTextFormat(tmPro_ItemCount.get(), 922005,
                              Manage::Utility::GetNumberString(goods_->itemCount));
    SetItemIcon(*itemData);
    SetCostIcon(*goods_);
    UIUtil::SetText(label_CostValue.get(), goods_->getPrice());
    SetActiveCostGroup(*goods_);
    UIUtil::SetActive(rootSoldOut.get(), goods_->isSoldOut());
    SetBuyExpire(*goods_);
}

// Apply takes its pointer by value, so it gets a copy of goods_ and can move that back into goods_
// without losing the goods.
void ShopGoodsItemUI::Adjust() { Apply(goods_); }

void ShopGoodsItemUI::SetItemIcon(const ItemData& itData) {
    ItemRescUI* resc = uiItemResc.get();
    if (!resc) return;
    resc->Apply(itData.TID, ItemResc::RescScale::down_07);
    // Asked after Apply, so that the kind is that of the picture now set. A card hides the
    // background and keeps the count, a box keeps the background and hides the count, and other
    // kinds show both.
    const ItemEffectType kind = resc->GetItemRescType();
    UIUtil::SetActive(spriteShopBG.get(), kind != ItemEffectType::Card);
    UIUtil::SetActive(goItemCount.get(), kind != ItemEffectType::Box);
    // Cleared for every kind, so a cell that last showed a card not owned drops the mark when it
    // is reused for gold; only the card path below can set it again.
    UIUtil::SetActive(spriteNewCard.get(), false);
    if (engine::GameObject* count = goItemCount.get()) {
        const engine::Vector3 at = count->transform()->localPosition();
        // Keeps x and sets y by kind: -50 for a card, -75 for the rest.
        count->transform()->SetLocalPosition({at.x, kind == ItemEffectType::Card ? -50.0f : -75.0f, 0.0f});
    }
    if (kind != ItemEffectType::Card) return;
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(itData.itemEffectValue);
    PlayerSmallCard* widget = resc->GetCardResc();
    // Without the card or its widget, the picture stays as resc->Apply left it and the new mark
    // stays off.
    if (!card || !widget) return;
    widget->Apply(card);
    widget->SetLevel(card.get());
    // An owned card shows its level parts and no new mark; one not owned shows the mark and no
    // level parts.
    widget->SetActiveLevel(card->isHave);
    widget->SetActiveLevelUp(card->isHave);
    widget->SetActiveMainPlayerIcon(false);
    widget->SetEnableRaycase(false);
    UIUtil::SetActive(spriteNewCard.get(), !card->isHave);
}

void ShopGoodsItemUI::SetCostIcon(const GoodsInfo& goods) {
    UIUtil::SetImage(sprite_CostIcon.get(),
                     Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                     ShopBuyBoxUI::CostIconName(goods.eCostType()), false);
}

// Only goods paid with nothing choose between the price and the free mark.
void ShopGoodsItemUI::SetActiveCostGroup(const GoodsInfo& goods) {
    if (goods.eCostType() != MoneyType::Free) return;
    UIUtil::SetActive(rootCost.get(), !goods.isCostFree());
    UIUtil::SetActive(rootCostFree.get(), goods.isCostFree());
}

void ShopGoodsItemUI::SetBuyExpire(const GoodsInfo& goods) {
    UIUtil::SetActive(rootBuyExpire.get(),
                      goods.eGoodsType() == GoodsType::Recommend && goods.expireTimer.isExpire());
}

void ShopGoodsItemUI::Update() {
    // A sale can end while the cell is on screen, with no new Apply, so the mark is tested again
    // on each update.
    if (goods_ && goods_->eGoodsType() == GoodsType::Recommend) SetBuyExpire(*goods_);
}

void ShopGoodsItemUI::OnClickGoods() {
    if (!goods_) return;
    // The timer is asked at the tap itself, so the answer doesn't depend on when the mark was last
    // refreshed.
    if (goods_->eGoodsType() == GoodsType::Recommend && goods_->expireTimer.isExpire()) return;
    if (onClickGoods) onClickGoods(goods_);
}

// Visits only the handles; goods_ and itemData are filled by Apply.
void ShopGoodsItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_ItemName", label_ItemName);
    v.Ref("spriteShopBG", spriteShopBG);
    v.Ref("uiItemResc", uiItemResc);
    v.Ref("spriteNewCard", spriteNewCard);
    v.Ref("goItemCount", goItemCount);
    v.Ref("tmPro_ItemCount", tmPro_ItemCount);
    v.Ref("rootCost", rootCost);
    v.Ref("sprite_CostIcon", sprite_CostIcon);
    v.Ref("label_CostValue", label_CostValue);
    v.Ref("rootCostFree", rootCostFree);
    v.Ref("label_CostFree", label_CostFree);
    v.Ref("rootSoldOut", rootSoldOut);
    v.Ref("rootBuyExpire", rootBuyExpire);
}
