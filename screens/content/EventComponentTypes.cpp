#include "screens/content/EventComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/content/EventBannerItemUI.h"
#include "screens/content/EventMainSceneUI.h"
#include "screens/content/EventQuestBoxUI.h"
#include "screens/content/EventQuestListItemUI.h"
#include "screens/content/EventRescUI.h"
#include "screens/content/EventResetCostUI.h"
#include "screens/content/EventSceneUI.h"
#include "screens/content/EventVictoryBoxUI.h"
#include "screens/content/EventVictoryRewardItemUI.h"

void EventComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<EventSceneUI>("EventSceneUI");
    ComponentTypes::Register<EventMainSceneUI>("EventMainSceneUI");
    ComponentTypes::Register<EventBannerItemUI>("EventBannerItemUI");
    ComponentTypes::Register<EventVictoryBoxUI>("EventVictoryBoxUI");
    ComponentTypes::Register<EventVictoryRewardItemUI>("EventVictoryRewardItemUI");
    ComponentTypes::Register<EventRescUI>("EventRescUI");
    ComponentTypes::Register<EventResetCostUI>("EventResetCostUI");
    ComponentTypes::Register<EventQuestBoxUI>("EventQuestBoxUI");
    ComponentTypes::Register<EventQuestListItemUI>("EventQuestListItemUI");
}
