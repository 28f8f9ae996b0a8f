/*
 * Registers the match's control panels under their template names, after the shared UI types, the
 * boards and the fielding types they are used with. One of the names doubles as the mark that the
 * work is done, so Register can be called by any number of users and runs its list once.
 */
#include "screens/match/MatchControlComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/match/CommonControlItemUI.h"
#include "screens/match/CommonControlUI.h"
#include "screens/match/DefenderControlUI.h"
#include "screens/match/FieldingComponentTypes.h"
#include "screens/match/MatchActionPlayUI.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchBoardComponentTypes.h"
#include "screens/match/MatchDefenderUI.h"
#include "screens/match/MatchHitResultItemUI.h"
#include "screens/match/MatchHitResultUI.h"
#include "screens/match/MatchRunnerUI.h"
#include "screens/match/PitcherRerollUI.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/RunnerControlUI.h"
#include "ui/StrikeZoneUI.h"
#include "ui/UIComponentTypes.h"

void MatchControlComponentTypes::Register() {
    using engine::ComponentTypes;
    // Tests a single name for the whole group. Registering "MatchBatterUI" somewhere else
    // beforehand would make this return early and leave the other types unknown.
    if (ComponentTypes::IsRegistered("MatchBatterUI")) return;
    UIComponentTypes::Register();
    MatchBoardComponentTypes::Register();
    FieldingComponentTypes::Register();
    // This is the name the check above looks for; without this line every further call would go
    // through all the registrations again.
    ComponentTypes::Register<MatchBatterUI>("MatchBatterUI");
    ComponentTypes::Register<StrikeZoneUI>("StrikeZoneUI");
    ComponentTypes::Register<MatchActionPlayUI>("MatchActionPlayUI");
    ComponentTypes::Register<MatchHitResultUI>("MatchHitResultUI");
    ComponentTypes::Register<MatchHitResultItemUI>("MatchHitResultItemUI");
    ComponentTypes::Register<MatchRunnerUI>("MatchRunnerUI");
    ComponentTypes::Register<RunnerControlUI>("RunnerControlUI");
    ComponentTypes::Register<MatchDefenderUI>("MatchDefenderUI");
    ComponentTypes::Register<DefenderControlUI>("DefenderControlUI");
    ComponentTypes::Register<CommonControlItemUI>("CommonControlItemUI");
    ComponentTypes::Register<CommonControlUI>("CommonControlUI");
    ComponentTypes::Register<PitcherSelectUI>("PitcherSelectUI");
    ComponentTypes::Register<PitcherSlotItemUI>("PitcherSlotItemUI");
    ComponentTypes::Register<PitcherSelectSlotUI>("PitcherSelectSlotUI");
    ComponentTypes::Register<PitcherRerollUI>("PitcherRerollUI");
}
