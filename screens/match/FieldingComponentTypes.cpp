/*
 * Ties the component names used in templates to C++ classes, covering the pitching controls, the
 * minimap, and the name tags and other overhead parts. Register is a flat list of calls that keeps
 * no state here; the results live in ComponentTypes. It has to run before a template that uses one
 * of these names is loaded.
 */
#include "screens/match/FieldingComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/match/HUDFollow.h"
#include "screens/match/HUDNameTag.h"
#include "screens/match/HeadupNameTagItem.h"
#include "screens/match/MatchBallPickerUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MinimapUI.h"
#include "screens/match/PitchBallAnimationUI.h"
#include "screens/match/PitchBallMovementUI.h"
#include "screens/match/PitchPointUI.h"
#include "screens/match/PitcherDetectUI.h"
#include "screens/match/PitcherPanelAI.h"
#include "screens/match/PitcherPitchInfoUI.h"
#include "screens/match/PitcherRerollUI.h"
#include "screens/match/PitcherSelDirectionSlotUI.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "screens/match/PitchingTimingUI.h"
#include "screens/match/PlayerTopHeadUI.h"
#include "screens/match/StaminaItemUI.h"

void FieldingComponentTypes::Register() {
    using engine::ComponentTypes;
    // The string is the key a template is matched on, and in this list it equals the class name.
    // If a class is renamed, keeping its old string lets existing templates go on loading. A new
    // component needs its include above and a line here.
    ComponentTypes::Register<MatchPitcherUI>("MatchPitcherUI");
    ComponentTypes::Register<PitcherSelectUI>("PitcherSelectUI");
    ComponentTypes::Register<PitcherSlotItemUI>("PitcherSlotItemUI");
    ComponentTypes::Register<PitcherSelectSlotUI>("PitcherSelectSlotUI");
    ComponentTypes::Register<PitcherRerollUI>("PitcherRerollUI");
    ComponentTypes::Register<PitcherDetectUI>("PitcherDetectUI");
    ComponentTypes::Register<PitcherSelDirectionSlotUI>("PitcherSelDirectionSlotUI");
    ComponentTypes::Register<PitchingGaugeUI>("PitchingGaugeUI");
    ComponentTypes::Register<PitcherPitchInfoUI>("PitcherPitchInfoUI");
    ComponentTypes::Register<PitchingTimingUI>("PitchingTimingUI");
    ComponentTypes::Register<PitchPointUI>("PitchPointUI");
    ComponentTypes::Register<StaminaItemUI>("StaminaItemUI");
    ComponentTypes::Register<PitcherPanelAI>("PitcherPanelAI");
    ComponentTypes::Register<MinimapUI>("MinimapUI");
    ComponentTypes::Register<MatchBallPickerUI>("MatchBallPickerUI");
    ComponentTypes::Register<PlayerTopHeadUI>("PlayerTopHeadUI");
    ComponentTypes::Register<PitchBallAnimationUI>("PitchBallAnimationUI");
    ComponentTypes::Register<PitchBallMovementUI>("PitchBallMovementUI");
    ComponentTypes::Register<HeadupNameTagItem>("HeadupNameTagItem");
    ComponentTypes::Register<HUDFollow>("HUDFollow");
    // HUDNameTag is set up through its own Install instead of a Register line, so its template
    // name cannot be read from this list.
    Match::HUDNameTag::Install();
}
