#include "screens/match/PitcherSelectUI.h"

#include "engine/Random.h"
#include "engine/templates/FieldVisitor.h"
#include "match/characters/Team.h"
#include "match/core/GameInfo.h"
#include "match/core/Instance.h"
#include "screens/match/PitcherRerollUI.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSlotItemUI.h"

void PitcherSelectUI::Fields(engine::FieldVisitor& v) {
    v.List("itemUI", itemUI,
           [](engine::FieldVisitor& f, engine::Handle<PitcherSlotItemUI>& item) { f.Ref("item", item); });
    v.Ref("rerollUI", rerollUI);
    v.Ref("selectSlotUI", selectSlotUI);
}

void PitcherSelectUI::Init() {
    UIBase::Init();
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
    for (size_t k = 0; k < itemUI.size(); ++k)
        if (PitcherSlotItemUI* item = itemUI[k].get()) {
            item->Init();
            item->SetStickDirection(static_cast<StickDirections>(k));
        }
}

void PitcherSelectUI::InitItem() {
    for (const auto& item : itemUI)
        if (PitcherSlotItemUI* slot = item.get()) dicItem[slot->pitchDirType].push_back(slot);
}

void PitcherSelectUI::Clear() {
    dicItem.clear();
    itemUI.clear();
    onSelectPitch = nullptr;
    onSelectNext = onReroll = nullptr;
    UIBase::Clear();
}

const std::vector<PitcherSlotItemUI*>& PitcherSelectUI::GetDicSlotList(PitchDirectionType area) {
    return dicItem[area];
}

PitcherSlotItemUI* PitcherSelectUI::GetSlot(StickDirections dir) const {
    const int k = static_cast<int>(dir);
    return k >= 0 && static_cast<size_t>(k) < itemUI.size() ? itemUI[k].get() : nullptr;
}

void PitcherSelectUI::Apply(bool isReroll) {
    Reset();
    if (Match::GameInfo* info = Match::Instance::gameInfo()) SetSlot(info->pitchingPredictionList());
    SetReroll(isReroll);
}

void PitcherSelectUI::Reset() {
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->Reset();
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->Reset();
    for (const auto& item : itemUI)
        if (PitcherSlotItemUI* slot = item.get()) slot->Clear();
}

void PitcherSelectUI::SetSlot(const Match::PitchingPredictionList& list) {
    for (const Match::PitchingPredictionData& data : list.listPredictData) {
        const std::vector<PitcherSlotItemUI*>& slots = GetDicSlotList(data.direction);
        if (slots.empty()) continue;
        const int count = static_cast<int>(slots.size());
        int idx = engine::Random::Range(0, count);
        if (slots[idx]->predictData) idx = idx == 0 ? count - 1 : 0;
        slots[idx]->Apply(data);
    }
}

void PitcherSelectUI::SetReroll(bool isReroll) {
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->Apply(isReroll);
}

void PitcherSelectUI::ResetSelect() {
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->Reset();
    for (const auto& item : itemUI)
        if (PitcherSlotItemUI* slot = item.get()) slot->SetSelect(false);
}

void PitcherSelectUI::GetSelectDirection(StickDirections& dir) {
    PitcherSlotItemUI* pointed = GetSlot(dir);
    if (!pointed) return;
    PitcherSlotItemUI* filled = nullptr;
    int shown = 0;
    for (PitcherSlotItemUI* slot : GetDicSlotList(pointed->pitchDirType))
        if (slot->predictData) {
            ++shown;
            filled = slot;
        }
    if (shown == 1) dir = filled->direction;
}

void PitcherSelectUI::SetSelect(StickDirections dir) {
    GetSelectDirection(dir);
    const Match::PitchingPredictionData* chosen = nullptr;
    for (const auto& item : itemUI) {
        PitcherSlotItemUI* slot = item.get();
        if (!slot || !slot->isActive()) continue;
        const bool on = dir != StickDirections::None && slot->direction == dir;
        slot->SetSelect(on);
        if (on && slot->predictData) chosen = &*slot->predictData;
    }
    if (chosen) OnSelectPitch(*chosen);
}

void PitcherSelectUI::OnSelectPitch(const Match::PitchingPredictionData& data) {
    if (onSelectPitch) onSelectPitch(data);
}

void PitcherSelectUI::SetReadyGauge(const Match::PitchingPredictionData& data) {
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->OnReadyGauge(data);
}

void PitcherSelectUI::OnSelectNext() {
    if (PitcherRerollUI* reroll = rerollUI.get()) reroll->SetActive(false);
    if (PitcherSelectSlotUI* ready = selectSlotUI.get()) ready->SetActive(false);
    if (onSelectNext) onSelectNext();
}

void PitcherSelectUI::OnReroll() {
    if (onReroll) onReroll();
}

void PitcherSelectUI::SetActive(GameStateType state) {
    const Match::Team* defense = Match::Instance::defenseTeam();
    SetActive(state == GameStateType::Ready2Hit && defense && defense->isMyTeam());
}

void PitcherSelectUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state != GameStateType::Ready2Hit || !UIBase::isActive()) return;
    const Match::GameInfo* info = Match::Instance::gameInfo();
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
