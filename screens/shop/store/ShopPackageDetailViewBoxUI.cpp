/*
 * Shows what an item box contains, without a way to buy it. It is used in two ways: Open activates
 * it as an overlay, and ShopPromotionItemIconUI calls Apply directly on a copy inside its tooltip.
 * Apply also notes the current frame, and Update watches for a press in later frames to close the
 * view.
 */
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/Utility.h"
#include "tables/RulePackageTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

ShopPackageDetailViewBoxUI* ShopPackageDetailViewBoxUI::Open(const ItemData* item) {
    auto* view = MainUI::ActiveUI<ShopPackageDetailViewBoxUI>(
        eUIRootType::Overlay, UI::ShopPackageDetailViewBoxUI, UIResc("Shop", "ShopPackageDetailViewBoxUI"),
        912, true, false);
    if (view) view->Apply(item);
    return view;
}

ShopPackageDetailViewBoxUI* ShopPackageDetailViewBoxUI::Open(const GoodsInfo* goods) {
    // The argument is an ItemData pointer, so this calls the other overload and not itself. Goods
    // without item data still open the view, with nothing new filled in.
    return goods ? Open(goods->itemData) : nullptr;
}

void ShopPackageDetailViewBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void ShopPackageDetailViewBoxUI::Init() {
    UIBase::Init();
    uiSubItemInfo.Init();
}

void ShopPackageDetailViewBoxUI::Apply(const ItemData* itData) {
    // Only the pointer is kept, so the item data has to outlive the view.
    itemData = itData;
    // The touch that opened the view does not close it.
    shownFrame = engine::Time::frameCount();
    if (!itData) return;
    // The name passes through RemoveNewLine because it may be broken over lines for other places;
    // the description keeps its breaks.
    UIUtil::SetText(label_PackageName.get(),
                    UIUtil::RemoveNewLine(Manage::Utility::GetString(itData->nameStringTID)));
    UIUtil::SetText(label_PackageDesc.get(), itData->descStringTID);
    uiSubItemInfo.Apply(RulePackageTBL::GetData(itData->itemEffectValue));
}

void ShopPackageDetailViewBoxUI::Update() {
    // Opened in frame 100, the view ignores presses in frame 100 and reacts from 101 on.
    if (engine::Time::frameCount() <= shownFrame) return;
    if (engine::Input::GetMouseButtonDown(0)) OnClose();
}

bool ShopPackageDetailViewBoxUI::Shuts() {
    // Closing only deactivates the object, so it can be shown again; the next Apply replaces its
    // contents.
    SetActive(false);
    return true;
}

void ShopPackageDetailViewBoxUI::OnClose() { SetActive(false); }

void ShopPackageDetailViewBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_PackageName", label_PackageName);
    v.Ref("label_PackageDesc", label_PackageDesc);
    v.Record("uiSubItemInfo", [this](engine::FieldVisitor& f) { uiSubItemInfo.Fields(f); });
}
