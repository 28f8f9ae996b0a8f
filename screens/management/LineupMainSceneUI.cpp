/*
 * Draws the lineup screen from a LineupSetInfo and hands its clicks on to the owner. Init wires
 * the roster and inventory groups so that their clicks end in this object's own callbacks; Apply
 * then pushes the state into the title, tabs, groups and sections, and lays the scroll content out
 * last. Adjust is the narrower redraw, touching just the two groups. A group, tab or button whose
 * handle is empty is skipped, so the rest of the screen still draws.
 */
#include "screens/management/LineupMainSceneUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/management/LineUpRosterBtnUI.h"
#include "screens/management/LineupInvenGroupUI.h"
#include "screens/management/LineupRosterInfoGroupUI.h"
#include "ui/UIUtil.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

// Half a turn about the view axis points an open section's arrow the other way.
void TurnArrow(const engine::Handle<engine::GameObject>& arrow, bool isOpen) {
    // The angle is absolute, not added to the current one, so repeating a call with the same state
    // leaves the arrow where it is.
    if (engine::GameObject* go = arrow.get())
        go->transform()->SetLocalEulerAngles({0, 0, isOpen ? 180.0f : 0.0f});
}

}  // namespace

// The handlers test their callback at the click, so a press before the owner has set one does
// nothing.
void LineupMainSceneUI::Awake() {
    RegisterMethod("OnClickAuto", [this] { OnClickAuto(); });
    RegisterMethod("OnClickBatterGroup", [this] { OnClickBatterGroup(); });
    RegisterMethod("OnClickPitcherGroup", [this] { OnClickPitcherGroup(); });
}

// The lambdas look up this object's callbacks when a click comes, not here, so the owner may set
// or replace them after Init. They capture `this`, so the groups must not call them once this
// object is gone.
void LineupMainSceneUI::Init() {
    if (LineupRosterInfoGroupUI* rows = uiRosterGroup.get()) {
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
        rows->onClickCancel = [this] {
            if (onClickCancel) onClickCancel();
        };
        rows->onClickDetail = [this](const std::shared_ptr<PlayerBase>& pb) {
            if (onClickDetail) onClickDetail(pb);
        };
    }
    if (LineupInvenGroupUI* inven = uiInvenGroup.get()) {
        inven->Init();
        inven->onClickItem = [this](std::shared_ptr<PlayerBase> pb, SelectType type) {
            if (onClickItem) onClickItem(std::move(pb), type);
        };
        inven->onClickChange = [this](SelectType type) {
            if (onClickChange) onClickChange(type);
        };
        inven->onClickDetail = [this](const std::shared_ptr<PlayerBase>& pb) {
            if (onClickDetail) onClickDetail(pb);
        };
        inven->onClickFilter = [this](LineUpFilterType filter) {
            if (onClickFilter) onClickFilter(filter);
        };
        // The one callback with an answer: without a listener the group gets false.
        inven->onClickNew = [this](const std::shared_ptr<PlayerBase>& pb) {
            return onClickNew && onClickNew(pb);
        };
    }
}

// The groups are filled and the sections switched before RebuildScroll, because the layout has to
// measure the final content. `bRefresh` matters to the inventory alone; the other parts are
// redrawn either way.
void LineupMainSceneUI::Apply(const LineupSetInfo& setInfo, bool bRefresh) {
    SetTitle(setInfo.rosterNo);
    SetRosterBtn(setInfo.rosterNo);
    if (LineupRosterInfoGroupUI* rows = uiRosterGroup.get()) rows->Apply(&setInfo);
    if (LineupInvenGroupUI* inven = uiInvenGroup.get()) inven->Apply(setInfo, bRefresh);
    ActiveAutoLineup(setInfo.IsActiveAuto());
    // Each section shows exactly one of its two objects, rows or summary, so both calls must read
    // the same flag.
    Show(BatterLineupGroup, !setInfo.changeInfo.isOpenB_PosGroup);
    Show(BatterPosGroup, setInfo.changeInfo.isOpenB_PosGroup);
    Show(PitcherLineupGroup, !setInfo.changeInfo.isOpenP_PosGroup);
    Show(PitcherPosGroup, setInfo.changeInfo.isOpenP_PosGroup);
    SetGroupButtonEnabled(setInfo);
    RebuildScroll();
}

void LineupMainSceneUI::RebuildScroll() {
    // Laid out within this call, so code that runs next, such as a scroll reset, works with the
    // new content height.
    if (engine::ScrollRect* view = scroll.get(); view && view->content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view->content());
}

void LineupMainSceneUI::ResetPositionScroll() {
    if (engine::ScrollRect* view = scroll.get()) {
        // Movement is stopped first; leftover speed from a drag would otherwise carry the view
        // away from the position set next.
        view->StopMovement();
        view->SetVerticalNormalizedPosition(1.0f);
    }
}

void LineupMainSceneUI::OnTutorialScrollDown() {
    engine::ScrollRect* view = scroll.get();
    if (!view || !view->content()) return;
    // Reading the position back keeps x and z as they are; only the height is replaced.
    engine::Vector3 position = view->content()->localPosition();
    position.y = 1380.0f;
    view->content()->SetLocalPosition(position);
}

// Title, tabs, section visibility and scroll position stay untouched, while the inventory is
// always refreshed.
void LineupMainSceneUI::Adjust(const LineupSetInfo* setInfo) {
    if (!setInfo) return;
    if (LineupRosterInfoGroupUI* rows = uiRosterGroup.get()) rows->Adjust(setInfo);
    if (LineupInvenGroupUI* inven = uiInvenGroup.get()) inven->Apply(*setInfo, true);
}

void LineupMainSceneUI::SetTitle(int rosterNo) {
    if (rosterNo >= 0 && rosterNo <= 2) UIUtil::SetText(label_Title.get(), 901018 + rosterNo);
}

void LineupMainSceneUI::SetRosterBtn(int rosterNo) {
    for (const engine::Handle<LineUpRosterBtnUI>& handle : btn_Roster) {
        LineUpRosterBtnUI* tab = handle.get();
        if (!tab) continue;
        tab->Init();
        tab->Apply(rosterNo);
        // Assigned anew on each Apply, which replaces the earlier callback, so repeated redraws do
        // not make one click fire several times.
        tab->onClickRoster = [this](int no) {
            if (onClickRoster) onClickRoster(no);
        };
    }
}

void LineupMainSceneUI::SetGroupButtonEnabled(const LineupSetInfo& setInfo) {
    for (const engine::Handle<engine::Button>& handle : {btn_BatterGroup, btn_PitcherGroup})
        if (engine::Button* button = handle.get()) button->SetInteractable(!setInfo.isChange());
}

// Changes the view only. The next Apply shows the section by changeInfo.isOpenB_PosGroup, so the
// caller has to keep that flag in step or the section flips back.
void LineupMainSceneUI::SetActiveBatterPosGroup(bool isOpen) {
    Show(BatterLineupGroup, !isOpen);
    Show(BatterPosGroup, isOpen);
    TurnArrow(sprite_Batter, isOpen);
    RebuildScroll();
}

// The pitcher section follows the same rule with changeInfo.isOpenP_PosGroup.
void LineupMainSceneUI::SetActivePicherPosGroup(bool isOpen) {
    Show(PitcherLineupGroup, !isOpen);
    Show(PitcherPosGroup, isOpen);
    TurnArrow(sprite_Pitcher, isOpen);
    RebuildScroll();
}

void LineupMainSceneUI::ActiveAutoLineup(bool isActive) { Show(btn_AutoLineup, isActive); }

// The tab array is visited slot by slot under three separate names, so a change to its size needs
// a matching line here.
void LineupMainSceneUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("btn_Roster0", btn_Roster[0]);
    v.Ref("btn_Roster1", btn_Roster[1]);
    v.Ref("btn_Roster2", btn_Roster[2]);
    v.Ref("btn_AutoLineup", btn_AutoLineup);
    v.Ref("btn_BatterGroup", btn_BatterGroup);
    v.Ref("btn_PitcherGroup", btn_PitcherGroup);
    v.Ref("BatterLineupGroup", BatterLineupGroup);
    v.Ref("BatterPosGroup", BatterPosGroup);
    v.Ref("PitcherLineupGroup", PitcherLineupGroup);
    v.Ref("PitcherPosGroup", PitcherPosGroup);
    v.Ref("sprite_Batter", sprite_Batter);
    v.Ref("sprite_Pitcher", sprite_Pitcher);
    v.Ref("scroll", scroll);
    v.Ref("uiRosterGroup", uiRosterGroup);
    v.Ref("uiInvenGroup", uiInvenGroup);
}
