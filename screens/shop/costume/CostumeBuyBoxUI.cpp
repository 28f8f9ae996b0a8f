/*
 * Runs the costume buy box from opening to the plan click. Open activates the panel and fills it
 * at once through Apply, which hands each plan's money type and price from the costume's table row
 * to its item. A click travels back the other way, from the item through OnClickBuy to
 * onClickBuyDay, which the opener binds after Open returns.
 */
#include "screens/shop/costume/CostumeBuyBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/CostumeSetInfo.h"
#include "screens/shop/costume/CostumeBuyItem.h"
#include "tables/PlayerCostumeData.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

CostumeBuyBoxUI* CostumeBuyBoxUI::Open(const CostumeSetInfo* info) {
    auto* box = MainUI::ActiveUI<CostumeBuyBoxUI>(eUIRootType::Overlay, UI::CostumeBuyBoxUI,
                                                  UIResc("Costume", "CostumeBuyBoxUI"), 920, true, false);
    if (box) box->Apply(info);
    return box;
}

void CostumeBuyBoxUI::Close() { MainUI::InactiveUI<CostumeBuyBoxUI>(UI::CostumeBuyBoxUI); }

void CostumeBuyBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void CostumeBuyBoxUI::Init() {
    UIBase::Init();
    for (CostumeBuyItem* item : {item_Day.get(), item_Week.get(), item_AllDay.get()}) {
        if (!item) continue;
        // Wired before the item's own Init and kept across later Apply calls, which change just
        // the plan shown.
        item->onClickBuyDay = [this](int day) { OnClickBuy(day); };
        item->Init();
    }
    UIUtil::SetText(label_Title.get(), 950009);
    UIUtil::SetText(label_Select.get(), 950010);
    UIUtil::SetText(label_Desc.get(), 950011);
}

// Keeps a plain pointer without owning it, so the info must outlive the box's use of it. With a
// null info or no table row the items keep what they showed before.
void CostumeBuyBoxUI::Apply(const CostumeSetInfo* setInfo) {
    info = setInfo;
    const PlayerCostumeData* row = info ? info->costumeTBLData() : nullptr;
    if (!row) return;
    using Type = CostumeBuyItem::Type;
    if (CostumeBuyItem* item = item_Day.get()) item->Apply(Type::Day, row->oneDayType, row->oneDayValue);
    if (CostumeBuyItem* item = item_Week.get()) item->Apply(Type::Week, row->weekType, row->weekValue);
    if (CostumeBuyItem* item = item_AllDay.get())
        item->Apply(Type::AllDay, row->allDayType, row->allDayValue);
}

void CostumeBuyBoxUI::OnClickBuy(int day) {
    // Calling an empty std::function throws, so a click with nothing bound is dropped here.
    if (onClickBuyDay) onClickBuyDay(day);
}

void CostumeBuyBoxUI::OnClose() { SetActive(false); }

bool CostumeBuyBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void CostumeBuyBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("item_Day", item_Day);
    v.Ref("item_Week", item_Week);
    v.Ref("item_AllDay", item_AllDay);
    v.Ref("label_Title", label_Title);
    v.Ref("label_Select", label_Select);
    v.Ref("label_Desc", label_Desc);
}
