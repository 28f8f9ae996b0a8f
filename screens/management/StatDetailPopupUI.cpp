/*
 * Shows one card's detailed stats by giving the card to both the pitcher and the batter group and
 * leaving only the matching one active. Open registers the component types, activates the popup,
 * remembers it and applies the card. Both ways of closing, Shuts and OnClose, end in the same
 * MainUI call.
 */
#include "screens/management/StatDetailPopupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/ScrollRect.h"
#include "model/PlayerBase.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/management/StatDetailBatterGroupUI.h"
#include "screens/management/StatDetailPitcherGroupUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kDepth = 910;

}  // namespace

void StatDetailPopupUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

StatDetailPopupUI* StatDetailPopupUI::Open(std::shared_ptr<PlayerBase> pBase) {
    // Comes before ActiveUI because the template's components are found by their registered names
    // when it is loaded.
    ManagementComponentTypes::Register();
    StatDetailPopupUI* popup =
        MainUI::ActiveUI<StatDetailPopupUI>(eUIRootType::Overlay, UI::StatDetailPopUI,
                                            UIResc("LineUp", "StatDetailPopupUI"), kDepth, true, false);
    // Stored before the null test, so uiBox() also returns null after a failed open.
    uiBox_ = popup;
    if (popup) popup->Apply(pBase);
    return popup;
}

void StatDetailPopupUI::Init() {
    if (StatDetailPitcherGroupUI* pitcher = pitcherGroupUI.get()) pitcher->Init();
    UIUtil::SetText(label_Title.get(), 901145);
    UIUtil::SetText(label_Close.get(), 901146);
}

bool StatDetailPopupUI::Shuts() {
    MainUI::InactiveUI<StatDetailPopupUI>(UI::StatDetailPopUI);
    return true;
}

void StatDetailPopupUI::OnClose() { MainUI::InactiveUI<StatDetailPopupUI>(UI::StatDetailPopUI); }

void StatDetailPopupUI::Apply(const std::shared_ptr<PlayerBase>& pBase) {
    // With no card the groups and the scroll position stay as they were.
    if (!pBase) return;
    const bool pitcher = pBase->isPitcher();
    if (StatDetailPitcherGroupUI* group = pitcherGroupUI.get()) {
        group->Apply(pBase);
        group->SetActive(pitcher);
    }
    if (StatDetailBatterGroupUI* group = batterGroupUI.get()) {
        group->Apply(pBase);
        group->SetActive(!pitcher);
    }
    if (engine::ScrollRect* view = scroll.get()) {
        // Movement is stopped first, so leftover scrolling does not carry the view away from the
        // top once it is placed there.
        view->StopMovement();
        view->SetVerticalNormalizedPosition(1.0f);
    }
}

void StatDetailPopupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_Close", label_Close);
    v.Ref("pitcherGroupUI", pitcherGroupUI);
    v.Ref("batterGroupUI", batterGroupUI);
    v.Ref("scroll", scroll);
}
