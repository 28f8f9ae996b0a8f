/*
 * Ties each event panel class to the string by which authored templates ask for it. A new panel
 * needs both its header above and a line in Register, since the templates find a component by its
 * registered name and not by its C++ class.
 */
#include "screens/content/EventComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/content/EffectSlotEventAniUI.h"
#include "screens/content/EventBannerItemUI.h"
#include "screens/content/EventMainSceneUI.h"
#include "screens/content/EventQuestBoxUI.h"
#include "screens/content/EventQuestListItemUI.h"
#include "screens/content/EventRescUI.h"
#include "screens/content/EventResetCostUI.h"
#include "screens/content/EventSceneUI.h"
#include "screens/content/EventVictoryBoxUI.h"
#include "screens/content/EventVictoryRewardItemUI.h"
#include "screens/content/LeagueSearchUI.h"
#include "screens/content/SeasonalChefMotionUI.h"
#include "screens/content/SeasonalEventAddPointItemUI.h"
#include "screens/content/SeasonalEventBoxUI.h"
#include "screens/content/SeasonalEventMenuBoxUI.h"
#include "screens/content/SeasonalEventMenuRewardItemUI.h"
#include "screens/content/SlotEventBoxUI.h"
#include "screens/content/SlotItemUI.h"
#include "screens/content/SlotListGroupUI.h"
#include "screens/content/SlotListViewBoxUI.h"
#include "screens/content/SlotRewardBoxUI.h"
#include "screens/content/SlotRewardGroupUI.h"
#include "screens/content/SlotRewardItemUI.h"
#include "screens/content/SlotViewItem.h"

// The string is a key of its own and the compiler does not compare it with the class: a misspelt
// or swapped name still builds. Renaming a class therefore leaves its templates working as long as
// the string stays, while changing the string means changing the templates that use it.
void EventComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<EventSceneUI>("EventSceneUI");
    ComponentTypes::Register<EventMainSceneUI>("EventMainSceneUI");
    // Authored data gives this string as the component's type, in the way lobby is written with
    // "type": "lobby".
    ComponentTypes::Register<EventBannerItemUI>("EventBannerItemUI");
    ComponentTypes::Register<EventVictoryBoxUI>("EventVictoryBoxUI");
    ComponentTypes::Register<EventVictoryRewardItemUI>("EventVictoryRewardItemUI");
    ComponentTypes::Register<EventRescUI>("EventRescUI");
    ComponentTypes::Register<EventResetCostUI>("EventResetCostUI");
    ComponentTypes::Register<EventQuestBoxUI>("EventQuestBoxUI");
    ComponentTypes::Register<EventQuestListItemUI>("EventQuestListItemUI");
    // The victory event searches with the league's panel.
    ComponentTypes::Register<LeagueSearchUI>("LeagueSearchUI");
    ComponentTypes::Register<SeasonalEventBoxUI>("SeasonalEventBoxUI");
    ComponentTypes::Register<SeasonalEventAddPointItemUI>("SeasonalEventAddPointItemUI");
    ComponentTypes::Register<SeasonalChefMotionUI>("SeasonalChefMotionUI");
    ComponentTypes::Register<SeasonalEventMenuBoxUI>("SeasonalEventMenuBoxUI");
    ComponentTypes::Register<SeasonalEventMenuRewardItemUI>("SeasonalEventMenuRewardItemUI");
    ComponentTypes::Register<SlotEventBoxUI>("SlotEventBoxUI");
    // Registered apart from the panels that use it: the two reels of EffectSlotEventAniUI refer to
    // SlotItemUI objects, so that panel's template needs both names.
    ComponentTypes::Register<SlotItemUI>("SlotItemUI");
    ComponentTypes::Register<SlotListGroupUI>("SlotListGroupUI");
    ComponentTypes::Register<SlotRewardGroupUI>("SlotRewardGroupUI");
    ComponentTypes::Register<SlotRewardItemUI>("SlotRewardItemUI");
    ComponentTypes::Register<SlotRewardBoxUI>("SlotRewardBoxUI");
    ComponentTypes::Register<EffectSlotEventAniUI>("EffectSlotEventAniUI");
    ComponentTypes::Register<SlotListViewBoxUI>("SlotListViewBoxUI");
    ComponentTypes::Register<SlotViewItem>("SlotViewItem");
}
