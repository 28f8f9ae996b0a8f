/*
 * Runs the pitch choice of the user's fielding side during Ready2Hit. OnEnter shows the panel and
 * lays the match's suggestions out on the slots, and SetSelect turns a stick direction into a
 * highlighted slot and reports its pitch. The reroll panel and the ready gauge are driven from
 * OnUpdate, and both end the phase through OnSelectNext. dicItem groups the slots by area with
 * plain pointers, so it is rebuilt in Init and emptied in Clear.
 */
#include "screens/match/PitcherSelectUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "match/characters/Team.h"
#include "match/situation/GameInfo.h"
#include "screens/match/PitcherDetectUI.h"
#include "screens/match/PitcherRerollUI.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "ui/MatchView.h"

namespace {

// False as well when the panel has no fielding team, which keeps the panel hidden.
bool UserFields(const engine::Component& panel) {
    const Match::Team* team = MatchView::DefenseOf(panel);
    return team && team->isMyTeam();
}

}  // namespace

void PitcherSelectUI::Fields(engine::FieldVisitor& v) {
    v.List("itemUI", itemUI,
           [](engine::FieldVisitor& f, engine::Handle<PitcherSlotItemUI>& item) { f.Ref("object", item); });
    v.Ref("detectUI", detectUI);
    v.Ref("rerollUI", rerollUI);
    v.Ref("selectSlotUI", selectSlotUI);
}

void PitcherSelectUI::Init() {
    // InitItem appends, so a second Init without this would list each slot twice.
    dicItem.clear();
    InitItem();
    if (PitcherRerollUI* reroll = rerollUI.get()) {
        reroll->Init();
        reroll->onReroll = [this] { OnReroll(); };
        reroll->onSelectNext = [this] { OnSelectNext(); };
    }
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) {
        ready->Init();
        ready->onSelectNext = [this] { OnSelectNext(); };
    }
    for (size_t k = 0; k < itemUI.size(); ++k) {
        if (PitcherSlotItemUI* item = itemUI[k].get()) {
            item->Init();
            // This has to follow the slot's Init, which sets its direction back to None. The index
            // counts empty handles too, so the slots after a gap keep their directions.
            item->SetStickDirection(static_cast<StickDirections>(k));
        }
    }
}

void PitcherSelectUI::InitItem() {
    for (const auto& handle : itemUI)
        if (PitcherSlotItemUI* item = handle.get()) dicItem[item->pitchDirType].push_back(item);
}

void PitcherSelectUI::Clear() {
    onSelectPitch = nullptr;
    onSelectNext = onReroll = nullptr;
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->Clear();
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->Clear();
    dicItem.clear();
    UIBase::Clear();
}

const std::vector<PitcherSlotItemUI*>& PitcherSelectUI::GetDicSlotList(PitchDirectionType area) const {
    // One shared empty list lets an area without slots return a reference like the others.
    static const std::vector<PitcherSlotItemUI*> none;
    const auto found = dicItem.find(area);
    return found == dicItem.end() ? none : found->second;
}

PitcherSlotItemUI* PitcherSelectUI::GetSlot(StickDirections direction) const {
    const int k = static_cast<int>(direction);
    // A direction outside the list gives null, as does an empty handle, so callers check the
    // result.
    return k >= 0 && k < static_cast<int>(itemUI.size()) ? itemUI[k].get() : nullptr;
}

void PitcherSelectUI::Apply(bool isReroll) {
    // Old suggestions must go first: SetSlot takes a slot that still has data as occupied.
    Reset();
    if (Match::GameInfo* info = MatchView::InfoOf(*this)) {
        SetSlot(info->pitchingPredictionList());
        SetDetect(info->pitchingPredictionList());
    }
    SetReroll(isReroll);
}

void PitcherSelectUI::Reset() {
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->Reset();
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->Reset();
    for (const auto& handle : itemUI)
        if (PitcherSlotItemUI* item = handle.get()) item->Clear();
}

void PitcherSelectUI::SetSlot(const Match::PitchingPredictionList& list) {
    for (const Match::PitchingPredictionData& data : list.listPredictData) {
        const std::vector<PitcherSlotItemUI*>& items = GetDicSlotList(data.direction);
        if (items.empty()) continue;
        const int count = static_cast<int>(items.size());
        // The index is used unchecked, so the upper bound has to be exclusive: two slots give 0 or
        // 1.
        int idx = engine::Random::Range(0, count);
        // A taken slot sends the suggestion to the other end of the list. With two slots, 0 taken
        // gives 1 and 1 taken gives 0. This finds the free slot for up to two suggestions per
        // area.
        if (items[idx]->hasData()) idx = idx == 0 ? count - 1 : 0;
        items[idx]->Apply(data);
    }
}

void PitcherSelectUI::SetDetect(const Match::PitchingPredictionList& list) {
    PitcherDetectUI* detect = detectUI.get();
    if (!detect) return;
    const Match::Team* team = MatchView::DefenseOf(*this);
    detect->Apply(list.listPredictData, team ? team->catcher() : nullptr, team ? team->pitcher() : nullptr);
}

void PitcherSelectUI::SetReroll(bool isReroll) {
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->Apply(isReroll);
}

// Unlike Reset, this keeps the suggestions on their slots and leaves the reroll panel alone.
void PitcherSelectUI::ResetSelect() {
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->Reset();
    for (const auto& handle : itemUI)
        if (PitcherSlotItemUI* item = handle.get()) item->SetSelect(false);
}

// Redirects the caller's direction when the pointed area has exactly one filled slot, so pointing
// at its empty neighbour works too. With none or two filled the direction stays as it is.
void PitcherSelectUI::GetSelectDirection(StickDirections& direction) const {
    const PitcherSlotItemUI* pointed = GetSlot(direction);
    if (!pointed) return;
    const PitcherSlotItemUI* filled = nullptr;
    int shown = 0;
    for (const PitcherSlotItemUI* item : GetDicSlotList(pointed->pitchDirType))
        if (item->hasData()) {
            filled = item;
            ++shown;
        }
    if (shown == 1) direction = filled->direction;
}

void PitcherSelectUI::SetSelect(StickDirections direction) {
    // The parameter is a copy, so the redirect changes only what this call highlights.
    GetSelectDirection(direction);
    const Match::PitchingPredictionData* chosen = nullptr;
    for (const auto& handle : itemUI) {
        PitcherSlotItemUI* item = handle.get();
        if (!item || !item->isActive()) continue;
        // Slots that were never given a direction also hold None, so without the first test the
        // dead zone would match them.
        const bool on = direction != StickDirections::None && item->direction == direction;
        item->SetSelect(on);
        if (on && item->predictData) chosen = &*item->predictData;
    }
    // Reported after the loop, so the highlights are already up to date when the callback runs.
    // The pointer leads into the slot's own predictData and ends with it when the slot is cleared.
    if (chosen) OnSelectPitch(chosen);
}

void PitcherSelectUI::OnSelectPitch(const Match::PitchingPredictionData* data) {
    if (onSelectPitch) onSelectPitch(data);
}

void PitcherSelectUI::SetReadyGauge(const Match::PitchingPredictionData* data) {
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->OnReadyGauge(data);
}

void PitcherSelectUI::OnSelectNext() {
    // Both ways of ending the phase are shut before the callback. If the reroll panel ends it
    // during OnUpdate, the ready gauge's update in the same frame finds itself hidden and does not
    // report again.
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->SetActive(false);
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->Reset();
    if (onSelectNext) onSelectNext();
}

void PitcherSelectUI::OnReroll() {
    if (onReroll) onReroll();
}

void PitcherSelectUI::SetActive(GameStateType state) {
    SetActive(state == GameStateType::Ready2Hit && UserFields(*this));
}

void PitcherSelectUI::OnEnter(GameStateType state) {
    SetActive(state);
    // SetActive has already decided whose turn it is; the batting side's user gets no layout.
    if (state != GameStateType::Ready2Hit || !isActive()) return;
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    // In the pitcher guide the panel opens with empty slots instead of the match's suggestions.
    if (info && info->isPitcherGuide)
        Reset();
    else
        Apply(false);
}

void PitcherSelectUI::OnUpdate(GameStateType state) {
    if (state != GameStateType::Ready2Hit) return;
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->OnUpdate();
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->OnUpdate();
}
