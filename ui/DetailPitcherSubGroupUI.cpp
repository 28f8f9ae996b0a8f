/*
 * Keeps the card in playerBase and passes it to whichever of the four sliders are set. A null card
 * changes nothing, so both the stored card and the sliders keep their earlier state.
 */
#include "ui/DetailPitcherSubGroupUI.h"

#include "engine/FieldVisitor.h"
#include "ui/PlayerDetailSliderItemUI.h"

void DetailPitcherSubGroupUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) {
    if (!pBase) return;
    playerBase = pBase;
    for (PlayerDetailSliderItemUI* slider :
         {speedSlider.get(), staminaSlider.get(), defenseSlider.get(), throwSlider.get()})
        if (slider) slider->Apply(pBase, w);
}

void DetailPitcherSubGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("speedSlider", speedSlider);
    v.Ref("staminaSlider", staminaSlider);
    v.Ref("defenseSlider", defenseSlider);
    v.Ref("throwSlider", throwSlider);
}
