/*
 * Lights the marker of the area a suggestion aims at, using its direction as an index into the
 * slot list. Entering Ready2Hit puts all markers out for the new pitch.
 */
#include "screens/match/PitcherSelDirectionSlotUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "ui/UIUtil.h"

void PitcherSelDirectionSlotUI::Fields(engine::FieldVisitor& v) {
    v.List("sprite_Slots", uiSelDirectionSlot.sprite_Slots,
           [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& slot) { f.Ref("object", slot); });
}

void PitcherSelDirectionSlotUI::SelectDirectionSlotUI::Reset() {
    for (const auto& slot : sprite_Slots) UIUtil::SetActive(slot.get(), false);
}

void PitcherSelDirectionSlotUI::SelectDirectionSlotUI::Apply(const Match::PitchingPredictionData* data) {
    // Clearing first keeps at most one marker lit, and lets null simply mean none.
    Reset();
    if (!data) return;
    // As an unsigned value a negative direction becomes huge, so the single bound check below
    // rejects it too.
    const auto area = static_cast<size_t>(data->direction);
    if (area < sprite_Slots.size()) UIUtil::SetActive(sprite_Slots[area].get(), true);
}

void PitcherSelDirectionSlotUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (state == GameStateType::Ready2Hit) uiSelDirectionSlot.Reset();
}
