/*
 * Shows one account level-up and reports back once it is dismissed. Open brings the box up, sets
 * its fixed title through Init and hands the event to Apply, which keeps it in tierInfo and fills
 * the texts and the bar. OnClose is where the registered method, the static Close and the back key
 * through Shuts all end: it takes the event out of tierInfo and finishes it.
 */
#include "screens/shop/items/TierupBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "model/UserInfo.h"
#include "screens/shop/items/TierupEventData.h"
#include "tables/AccountLevelTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

TierupBoxUI* TierupBoxUI::Open(std::shared_ptr<TierupEventData> event) {
    auto* box = MainUI::ActiveUI<TierupBoxUI>(eUIRootType::Overlay, UI::TierupBoxUI,
                                              UIResc("Common", "BoxUI/TierupBoxUI"), 920, true, false);
    if (!box) return nullptr;
    box->Init();
    box->Apply(std::move(event));
    return box;
}

void TierupBoxUI::Close() {
    if (TierupBoxUI* box = main()) box->OnClose();
}

TierupBoxUI* TierupBoxUI::main() { return MainUI::GetUI<TierupBoxUI>(UI::TierupBoxUI); }

void TierupBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void TierupBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_LevelTitle.get(), 905019);
}

void TierupBoxUI::Apply(std::shared_ptr<TierupEventData> event) {
    tierInfo = std::move(event);
    const TierupEventData* info = tierInfo.get();
    if (!info) return;
    const bool isLevelMax = info->currUserLevel >= AccountLevelTBL::GetMaxLevel();
    // Must run before the texts, since label_SliderVal reads its number back from the bar.
    SetSlider(*info, isLevelMax);
    UIUtil::SetText(label_Level.get(), std::to_string(info->currUserLevel));
    // The gain is a difference of totals: 1200 before and 1350 after shows 150.
    UIUtil::SetTextFormat(label_GetExpVal.get(), 905014,
                          std::to_string(info->currUserExp - info->prevUserExp));
    if (isLevelMax) {
        UIUtil::SetText(label_SliderVal.get(), 901034);
    } else {
        const engine::Slider* bar = slider_Exp.get();
        // Without a bar the label still appears, with 0 as its first number.
        const int value = bar ? static_cast<int>(bar->value()) : 0;
        UIUtil::SetTextFormat(label_SliderVal.get(), 905003, std::to_string(value),
                              std::to_string(AccountLevelTBL::GetMaxExp(info->currUserLevel)));
    }
    UIUtil::SetText(label_Close.get(), 905010);
}

void TierupBoxUI::SetSlider(const TierupEventData& event, bool isLevelMax) {
    engine::Slider* bar = slider_Exp.get();
    if (!bar) return;
    bar->SetMinValue(0.0f);
    // A level needing 300 with 120 left over gives a bar from 0 to 300 standing at 120; the top
    // level uses 1 of 1. The range follows the event's level, while the fill is read from the
    // account at the moment of the call.
    bar->SetMaxValue(isLevelMax ? 1.0f : static_cast<float>(AccountLevelTBL::GetMaxExp(event.currUserLevel)));
    bar->SetValue(
        isLevelMax ? 1.0f : static_cast<float>(AccountLevelTBL::GetRemainExp(UserInfo::Inst().accountExp())));
}

void TierupBoxUI::OnClose() {
    SetActive(false);
    // The box is hidden and tierInfo emptied before Finish, so a second OnClose has nothing to
    // finish, and a callback that opens this box again keeps its new event.
    std::shared_ptr<TierupEventData> event = std::move(tierInfo);
    tierInfo = nullptr;
    if (event) event->Finish();
}

bool TierupBoxUI::Shuts() {
    UIBase::Shuts();
    OnClose();
    return true;
}

void TierupBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_LevelTitle", label_LevelTitle);
    v.Ref("label_Level", label_Level);
    v.Ref("label_SliderVal", label_SliderVal);
    v.Ref("label_GetExpVal", label_GetExpVal);
    v.Ref("label_Close", label_Close);
    v.Ref("slider_Exp", slider_Exp);
}
