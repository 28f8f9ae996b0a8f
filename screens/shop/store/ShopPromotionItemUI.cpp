#include "screens/shop/store/ShopPromotionItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopBuyBoxUI.h"
#include "screens/shop/store/ShopPromotionItemIconUI.h"
#include "tables/ShopPromotionListTBL.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void ShopPromotionItemUI::Awake() {
    RegisterMethod("OnPromotionBuy", [this] { OnPromotionBuy(); });
}

void ShopPromotionItemUI::Init() {
    UIBase::Init();
    for (auto& icon : uiItemIcons)
        if (ShopPromotionItemIconUI* i = icon.get())
            i->onPromotionDetail = [this](const ItemUnit& unit) { OnPromotionDetail(unit); };
    UIUtil::SetText(label_CostFree.get(), 922023);
}

bool ShopPromotionItemUI::isValid() const {
    return goodsInfo && goodsInfo->eGoodsType() == GoodsType::Promotion;
}

void ShopPromotionItemUI::Apply(std::shared_ptr<GoodsInfo> goods) {
    goodsInfo = std::move(goods);
    if (!isValid()) return;
    SetActive(true);
    const ShopPromotionListData* row = ShopPromotionListTBL::GetData(goodsInfo->uID);
    if (!row) return;
    SetTexts(*row, *goodsInfo);
    SetIcons(*goodsInfo);
}

void ShopPromotionItemUI::SetTexts(const ShopPromotionListData& pmData, const GoodsInfo& goods) {
    UIUtil::SetText(label_GoodsName.get(), pmData.nameID);
    UIUtil::SetText(label_GoodsDesc.get(), pmData.descID);
    const bool limited = goods.isBuyLimitGoods();
    UIUtil::SetActive(label_LimitBuyDesc.get(), limited);
    UIUtil::SetActive(label_LimitBuyValue.get(), limited);
    if (limited) {
        UIUtil::SetTextFormat(label_LimitBuyDesc.get(), 922001, goods.buyLimitCount);
        UIUtil::SetTextFormat(label_LimitBuyValue.get(), 922002, goods.buyCount, goods.buyLimitCount);
    }
    UIUtil::SetActive(rootCost.get(), !goods.isCostFree());
    UIUtil::SetActive(rootCostFree.get(), goods.isCostFree());
    UIUtil::SetImage(sprite_CostIcon.get(),
                     Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                     ShopBuyBoxUI::CostIconName(goods.eCostType()), false);
    UIUtil::SetText(label_CostValue.get(), goods.getPrice());
    const bool expired = goods.expireTimer.isExpire();
    UIUtil::SetActive(label_Expireime.get(), !expired);
    if (!expired)
        UIUtil::SetTextFormat(label_Expireime.get(), 922003, Manage::Utility::ToTime(goods.expireTimer));
    UIUtil::SetActive(label_EndTime.get(), expired);
    if (expired) {
        const engine::DateTime end = goods.expireTimer.endDate();
        UIUtil::SetTextFormat(label_EndTime.get(), 922004, end.year(), end.month(), end.day(), end.hour(),
                              end.minute(), end.second());
    }
    for (auto& icon : uiItemIcons)
        if (ShopPromotionItemIconUI* i = icon.get()) i->SetExpire(expired);
    UIUtil::SetActive(rootSoldOut.get(), goods.isSoldOut());
    UIUtil::SetActive(rootBuyExpire.get(), expired);
}

void ShopPromotionItemUI::SetIcons(const GoodsInfo& goods) {
    for (auto& icon : uiItemIcons) UIUtil::SetActive(icon.get(), false);
    for (std::size_t i = 0; i < goods.subItems.size() && i < uiItemIcons.size(); ++i)
        if (ShopPromotionItemIconUI* icon = uiItemIcons[i].get()) {
            icon->Apply(goods.subItems[i]);
            icon->SetActive(icon->isValid());
        }
}

void ShopPromotionItemUI::Update() {
    if (!isValid()) return;
    if (goodsInfo->expireTimer.isExpire()) {
        UIUtil::SetActive(rootBuyExpire.get(), true);
        UIUtil::SetActive(label_Expireime.get(), false);
        for (auto& icon : uiItemIcons)
            if (ShopPromotionItemIconUI* i = icon.get()) i->SetExpire(true);
        return;
    }
    UIUtil::SetTextFormat(label_Expireime.get(), 922003, Manage::Utility::ToTime(goodsInfo->expireTimer));
}

void ShopPromotionItemUI::OnPromotionBuy() {
    if (!goodsInfo || goodsInfo->expireTimer.isExpire()) return;
    if (onPromotionBuy) onPromotionBuy(goodsInfo);
}

void ShopPromotionItemUI::OnPromotionDetail(const ItemUnit& goods) {
    if (onPromotionDetail) onPromotionDetail(goods);
}

void ShopPromotionItemUI::Fields(engine::FieldVisitor& v) {
    v.List(
        "uiItemIcons", uiItemIcons,
        [](engine::FieldVisitor& f, engine::Handle<ShopPromotionItemIconUI>& icon) { f.Ref("icon", icon); });
    v.Ref("label_GoodsName", label_GoodsName);
    v.Ref("label_GoodsDesc", label_GoodsDesc);
    v.Ref("rootCost", rootCost);
    v.Ref("sprite_CostIcon", sprite_CostIcon);
    v.Ref("label_CostValue", label_CostValue);
    v.Ref("rootCostFree", rootCostFree);
    v.Ref("label_CostFree", label_CostFree);
    v.Ref("label_LimitBuyDesc", label_LimitBuyDesc);
    v.Ref("label_LimitBuyValue", label_LimitBuyValue);
    v.Ref("label_Expireime", label_Expireime);
    v.Ref("label_EndTime", label_EndTime);
    v.Ref("rootSoldOut", rootSoldOut);
    v.Ref("rootBuyExpire", rootBuyExpire);
}
