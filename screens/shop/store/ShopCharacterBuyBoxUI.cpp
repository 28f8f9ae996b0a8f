/*
 * Fills the buy box for goods that may show a player card. Open activates the box and, if it came
 * up, applies the goods; Apply stores them, sets the card and the count, then lets the base fill
 * the cost. The card view in uiCharCard_ is made once, then hidden, shown and refilled for later
 * goods.
 */
#include "screens/shop/store/ShopCharacterBuyBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/CardManager.h"
#include "model/GoodsInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/common/TutorialManager.h"
#include "ui/MainUIMake.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIManager.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

ShopCharacterBuyBoxUI* ShopCharacterBuyBoxUI::Open(std::shared_ptr<GoodsInfo> goods) {
    auto* box =
        MainUI::ActiveUI<ShopCharacterBuyBoxUI>(eUIRootType::Overlay, UI::ShopCharacterBuyBoxUI,
                                                UIResc("Shop", "CharacterBuyBoxUI"), 910, true, false);
    if (box) box->Apply(std::move(goods));
    return box;
}

void ShopCharacterBuyBoxUI::Init() {
    ShopBuyBoxUI::Init();
    UIUtil::SetText(label_BoxTitle.get(), 922015);
    UIUtil::SetText(label_BuyDesc.get(), 922016);
    UIUtil::SetText(label_CostFree.get(), 922023);
}

void ShopCharacterBuyBoxUI::Apply(std::shared_ptr<GoodsInfo> goods) {
    goodsInfo_ = std::move(goods);
    if (!goodsInfo_) return;
    SetCharacterCard(*goodsInfo_);
    UIUtil::SetTextFormat(label_ItemCount.get(), 922017,
                          Manage::Utility::GetNumberString(goodsInfo_->itemCount));
    // Reads goodsInfo_, so it depends on the goods having been stored above.
    ApplyCost();
}

void ShopCharacterBuyBoxUI::SetCharacterCard(const GoodsInfo& goods) {
    std::shared_ptr<PlayerBase> card =
        goods.itemData && goods.itemData->itemEffectType == ItemEffectType::Card
            ? CardManager::Inst().Find(goods.itemData->itemEffectValue)
            : nullptr;
    // Comes before the early return so that an old card can't linger: after a card goods, a
    // level-up item finds no card, hides the existing view here and leaves at the next line.
    if (PlayerSmallCard* shown = uiCharCard_.get()) shown->gameObject()->SetActive(card != nullptr);
    if (!card) return;
    // If loading or cloning fails, the handle stays empty and the next card goods tries again.
    if (!uiCharCard_) {
        engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Common", "PlayerSmallCard"));
        engine::GameObject* clone = templ ? UIUtil::GetTemplateClone(goCardRoot.get(), templ) : nullptr;
        uiCharCard_ = clone ? clone->GetComponent<PlayerSmallCard>() : nullptr;
    }
    if (PlayerSmallCard* view = uiCharCard_.get()) view->Apply(card);
}

void ShopCharacterBuyBoxUI::Fields(engine::FieldVisitor& v) {
    CommonFields(v);
    v.Ref("goCardRoot", goCardRoot);
    v.Ref("label_ItemCount", label_ItemCount);
}

bool ShopCharacterBuyBoxUI::Shuts() {
    // Only this path asks the tutorial; OnClose and OnBuyGoods of the base still hide the box
    // while it runs.
    if (!TutorialManager::Inst().IsTutorial(TutorialContentsType::ShopBuy)) SetActive(false);
    return true;
}
