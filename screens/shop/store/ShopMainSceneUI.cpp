/*
 * Builds the main shop screen out of three areas and passes their taps on to whoever set the
 * screen's own callbacks. Init prepares the pool, the order of the item kinds and the area
 * handlers, and Apply relies on all of these. Apply then fills the promotion and recommended areas
 * from whole lists, and the normal area with one pooled group per item kind that has goods. The
 * outer layout is recalculated a little later through a method invoked by name.
 */
#include "screens/shop/store/ShopMainSceneUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopGoodsListGroupUI.h"
#include "screens/shop/store/ShopPromotionGroupUI.h"
#include "screens/shop/store/ShopRecommendGroupUI.h"
#include "ui/MessageUI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

namespace {

// Every item kind value below ItemEffectType's Max, named or not.
constexpr int kEffectTypes = 106;

}  // namespace

// Sets both texts of the notice by string number. They do not depend on any goods, so once per
// Init is enough.
void ShopMainSceneUI::WiderrufsrechUI::Init() {
    UIUtil::SetText(label_Desc.get(), 922018);
    UIUtil::SetText(label_DetailViewDesc.get(), 922019);
}

void ShopMainSceneUI::Awake() {
    RegisterMethod("OnClickWiderrufsrechDetail", [this] { OnClickWiderrufsrechDetail(); });
    // The name must match the string that SetGoodsList gives to Invoke, letter for letter;
    // otherwise the delayed resize finds no method.
    RegisterMethod("NormalGoodsListResize", [this] { NormalGoodsListResize(); });
}

void ShopMainSceneUI::Init() {
    UIBase::Init();
    // The group handles are forgotten on every Init while the pool is made once and kept. The
    // ClearPool call in SetNormalGoodsList then takes the old groups off the root.
    lstGoodsListGroup.clear();
    if (!goPool)
        goPool = GameObjectPool::MakeComponent(
            gameObject(), UIManager::LoadOBJ(UIResc("Shop", "ShopGoodsListGroupUI")), 5, 5);
    // These kinds are skipped in the main pass of SetNormalGoodsList and appended afterwards in
    // this order, gold before diamonds. Assigning the whole list, not appending, keeps a second
    // Init from showing them twice.
    lstExceptionTypes = {ItemEffectType::Gold, ItemEffectType::Dia};
    // Each area is optional: with an empty handle it is skipped here and in the setters and
    // Adjust, and the rest of the screen still works.
    if (ShopPromotionGroupUI* promotion = uiPromotionGroup.get()) {
        promotion->Init();
        promotion->SetStaticUI();
        promotion->onPromotionBuy = [this](std::shared_ptr<GoodsInfo> goods) {
            OnGoodsBuy(std::move(goods));
        };
        promotion->onPromotionDetail = [this](const ItemUnit& unit) { OnPromotionDetail(unit); };
    }
    if (ShopRecommendGroupUI* recommend = uiRecommendGroup.get()) {
        recommend->Init();
        recommend->onGoodsBuy = [this](std::shared_ptr<GoodsInfo> goods) { OnGoodsBuy(std::move(goods)); };
    }
    uiWiderrufsrech.Init();
    SetTitle();
}

void ShopMainSceneUI::SetTitle() { UIUtil::SetText(txt_Title.get(), 903001); }

void ShopMainSceneUI::Apply(const ShopMainSubScene::SetInfo& setInfo) {
    // The first two lists are borrowed from ShopManager and used only during the call. The normal
    // goods need the query object itself, as a list is made for each kind.
    SetPromotionGoodsList(setInfo.GetPromotionGoodsList());
    SetRecommendGoodsList(setInfo.GetRecommendGoodsList());
    SetNormalGoodsList(setInfo);
}

void ShopMainSceneUI::SetPromotionGoodsList(const GoodsListInfo* lstInfo) {
    if (ShopPromotionGroupUI* promotion = uiPromotionGroup.get()) promotion->Apply(lstInfo);
}

void ShopMainSceneUI::SetRecommendGoodsList(const GoodsListInfo* lstInfo) {
    if (ShopRecommendGroupUI* recommend = uiRecommendGroup.get()) recommend->Apply(lstInfo);
}

void ShopMainSceneUI::SetNormalGoodsList(const ShopMainSubScene::SetInfo& setInfo) {
    ClearPool();
    // Kinds appear in the order of their numeric value, from 0 to 105. Kinds without a name of
    // their own are visited too, so their goods still get a group, titled "-".
    for (int value = 0; value < kEffectTypes; ++value) {
        const auto type = static_cast<ItemEffectType>(value);
        if (IsExceptionType(type)) continue;
        // GetGoodsList returns a temporary that owns the list; get() stays valid until this
        // statement ends. SetGoodsList must therefore not keep the pointer.
        SetGoodsList(type, setInfo.GetGoodsList(type).get());
    }
    for (ItemEffectType type : lstExceptionTypes) SetGoodsList(type, setInfo.GetGoodsList(type).get());
}

void ShopMainSceneUI::SetGoodsList(ItemEffectType type, const GoodsListInfo* goodsInfos) {
    // Covers both forms of "nothing of this kind": null when there are no normal goods at all, and
    // an empty list when only other kinds are sold. Neither makes a group or asks for a resize.
    if (!goodsInfos || goodsInfos->count() == 0) return;
    GameObjectPool* pool = goPool.get();
    ShopGoodsListGroupUI* group =
        pool ? pool->AddChild<ShopGoodsListGroupUI>(normalGoodsRoot.get()) : nullptr;
    if (group) {
        // Init comes first because it makes the group's own cell pool, which Apply needs at once.
        group->Init();
        group->SetTitle(GetGoodsGroupName(type));
        group->Apply(goodsInfos);
        group->onGoodsBuy = [this](std::shared_ptr<GoodsInfo> goods) { OnGoodsBuy(std::move(goods)); };
        lstGoodsListGroup.emplace_back(group);
    }
    // The group rebuilds its cells' layout in its own Update, so the root is resized after a delay
    // of 0.1 to work with the groups' new heights. With goods of three kinds this is called three
    // times.
    Invoke("NormalGoodsListResize", 0.1f);
}

bool ShopMainSceneUI::IsExceptionType(ItemEffectType type) const {
    return std::find(lstExceptionTypes.begin(), lstExceptionTypes.end(), type) != lstExceptionTypes.end();
}

// Turns an item kind into a group title. A kind added to the enum shows "-" until it gets a case
// here.
std::string ShopMainSceneUI::GetGoodsGroupName(ItemEffectType type) {
    switch (type) {
        case ItemEffectType::Gold:
            return Manage::Utility::GetString(922006);
        case ItemEffectType::Dia:
            return Manage::Utility::GetString(922007);
        case ItemEffectType::Box:
            return Manage::Utility::GetString(922008);
        case ItemEffectType::Card:
            return Manage::Utility::GetString(922009);
        case ItemEffectType::LevelUp:
            return Manage::Utility::GetString(922010);
        default:
            return "-";
    }
}

void ShopMainSceneUI::ClearPool() {
    // As in the groups, the handles go only if the pool confirms the removal, so the list keeps
    // matching what is under the root.
    if (GameObjectPool* pool = goPool.get(); pool && pool->Remove(normalGoodsRoot.get()))
        lstGoodsListGroup.clear();
}

void ShopMainSceneUI::NormalGoodsListResize() {
    if (engine::GameObject* root = normalGoodsRoot.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<engine::RectTransform*>(root->transform()));
}

// Refreshes what is already shown, area by area. Goods that were added or dropped since the last
// Apply need a new Apply, as no cell or group is made here.
void ShopMainSceneUI::Adjust() {
    if (ShopPromotionGroupUI* promotion = uiPromotionGroup.get()) promotion->Adjust();
    if (ShopRecommendGroupUI* recommend = uiRecommendGroup.get()) recommend->Adjust();
    for (const auto& group : lstGoodsListGroup)
        if (group) group->Adjust();
}

void ShopMainSceneUI::OnGoodsBuy(std::shared_ptr<GoodsInfo> goods) {
    // Calling an empty std::function throws, so a tap without a listener is dropped instead.
    if (onGoodsBuy) onGoodsBuy(std::move(goods));
}

void ShopMainSceneUI::OnPromotionDetail(const ItemUnit& goods) {
    if (onPromotionDetail) onPromotionDetail(goods);
}

void ShopMainSceneUI::OnClickWiderrufsrechDetail() { MessageUI::Active(903009, 903010, 2.0f, true, nullptr); }

void ShopMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiPromotionGroup", uiPromotionGroup);
    v.Ref("uiRecommendGroup", uiRecommendGroup);
    v.Ref("normalGoodsRoot", normalGoodsRoot);
    v.Ref("txt_Title", txt_Title);
    // The notice is a plain struct, not a component, so its two references are visited as a nested
    // record under the screen's own fields.
    v.Record("uiWiderrufsrech", [this](engine::FieldVisitor& f) {
        f.Ref("label_Desc", uiWiderrufsrech.label_Desc);
        f.Ref("label_DetailViewDesc", uiWiderrufsrech.label_DetailViewDesc);
    });
}
