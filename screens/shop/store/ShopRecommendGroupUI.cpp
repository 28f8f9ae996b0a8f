#include "screens/shop/store/ShopRecommendGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopGoodsItemUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void ShopRecommendGroupUI::Init() {
    ShopGoodsListGroupUI::Init();
    SetTitle(922013);
}

std::shared_ptr<GoodsInfo> ShopRecommendGroupUI::expireInfo() const {
    const ShopGoodsItemUI* first = lstGoodsItems.empty() ? nullptr : lstGoodsItems.front().get();
    return first ? first->goods() : nullptr;
}

void ShopRecommendGroupUI::SetExpireTime(const GoodsInfo* goods) {
    if (!goods) return;
    const bool running = !goods->expireTimer.isExpire();
    UIUtil::SetActive(label_ExpireTime.get(), running);
    if (running)
        UIUtil::SetTextFormat(label_ExpireTime.get(), 922030, Manage::Utility::ToTime(goods->expireTimer));
}

void ShopRecommendGroupUI::Update() {
    ShopGoodsListGroupUI::Update();
    SetExpireTime(expireInfo().get());
}

void ShopRecommendGroupUI::Fields(engine::FieldVisitor& v) {
    ShopGoodsListGroupUI::Fields(v);
    v.Ref("label_ExpireTime", label_ExpireTime);
}
