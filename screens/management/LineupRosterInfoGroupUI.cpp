/*
 * Switches the information area between the player view and the two change panels, and keeps the
 * lineup rows beside it up to date. Clicks from the children travel up through the callbacks wired
 * in Init, while state travels down through Apply, which sets visibility first and contents after.
 */
#include "screens/management/LineupRosterInfoGroupUI.h"

#include "engine/FieldVisitor.h"
#include "screens/management/LineupChangeFromLineupUI.h"
#include "screens/management/LineupGroupUI.h"
#include "screens/management/LineupPlayerInfoUI.h"
#include "screens/management/LineupSetInfo.h"

void LineupRosterInfoGroupUI::Init() {
    if (LineupGroupUI* rows = uiLineupGroup.get()) {
        rows->Init();
        rows->onClickItem = [this](std::shared_ptr<PlayerBase> pb, SelectType type) {
            if (onClickItem) onClickItem(std::move(pb), type);
        };
        rows->onClickChange = [this](SelectType type) {
            if (onClickChange) onClickChange(type);
        };
        rows->onClickPlayer = [this] {
            if (onClickPlayer) onClickPlayer();
        };
        rows->onClickPosition = [this] {
            if (onClickPosition) onClickPosition();
        };
    }
    if (LineupPlayerInfoUI* info = uiPlayerInfoGroup.get()) {
        info->Init();
        info->onClickDetail = [this](const std::shared_ptr<PlayerBase>& pb) {
            if (onClickDetail) onClickDetail(pb);
        };
    }
    // Both panels are of one type and share the same cancel path, whichever side the change began
    // on.
    for (const auto* handle : {&uiChangeFromLineup, &uiChangeFromCardList}) {
        LineupChangeFromLineupUI* change = handle->get();
        if (!change) continue;
        change->Init();
        change->onClickCancel = [this] {
            if (onClickCancel) onClickCancel();
        };
    }
}

void LineupRosterInfoGroupUI::Apply(const LineupSetInfo* setInfo) {
    if (!setInfo) return;
    // Outside change mode both panel flags are false whatever destType still holds, so an old
    // value there cannot bring a panel up.
    const bool change = setInfo->isChange();
    const bool fromLineup = change && setInfo->changeInfo.destType == SelectType::Lineup;
    const bool fromInven = change && setInfo->changeInfo.destType == SelectType::Inven;
    if (LineupPlayerInfoUI* info = uiPlayerInfoGroup.get()) info->SetActive(!change);
    if (LineupChangeFromLineupUI* panel = uiChangeFromLineup.get()) panel->SetActive(fromLineup);
    if (LineupChangeFromLineupUI* panel = uiChangeFromCardList.get()) panel->SetActive(fromInven);
    if (LineupGroupUI* rows = uiLineupGroup.get()) rows->Apply(*setInfo);
    // Runs in change mode too, while the panel is hidden. A null selection keeps the player shown
    // before.
    if (LineupPlayerInfoUI* info = uiPlayerInfoGroup.get()) info->Apply(setInfo->GetSelectPlayer());
    // Outside change mode this picks the card list panel, and the inner `change` test is what
    // keeps it from being filled.
    if (LineupChangeFromLineupUI* panel = (fromLineup ? uiChangeFromLineup : uiChangeFromCardList).get())
        if (change) panel->Apply(setInfo);
}

void LineupRosterInfoGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiLineupGroup", uiLineupGroup);
    v.Ref("uiPlayerInfoGroup", uiPlayerInfoGroup);
    v.Ref("uiChangeFromLineup", uiChangeFromLineup);
    v.Ref("uiChangeFromCardList", uiChangeFromCardList);
}
