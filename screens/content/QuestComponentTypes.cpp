/*
 * Binds each quest panel class, and the tutorial overlay, to the type name the template loader
 * knows it by; the name strings have to match those used in the templates.
 */
#include "screens/content/QuestComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/common/QuestProgressBoxUI.h"
#include "screens/content/QuestBoxUI.h"
#include "screens/content/QuestElementItem.h"
#include "screens/content/QuestRescUI.h"
#include "screens/content/TutorialGroupUI.h"

void QuestComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<QuestBoxUI>("QuestBoxUI");
    ComponentTypes::Register<QuestElementItem>("QuestElementItem");
    ComponentTypes::Register<QuestRescUI>("QuestRescUI");
    ComponentTypes::Register<QuestProgressBoxUI>("QuestProgressBoxUI");
    ComponentTypes::Register<TutorialGroupUI>("TutorialGroupUI");
}
