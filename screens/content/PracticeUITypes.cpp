/*
 * Makes the practice panels known to the engine under their type names. Both PracticePopupUI::Open
 * and PracticeModuleUI::Initialize call it, and whichever runs first does the work.
 */
#include "screens/content/PracticeUITypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/content/PracticeCardItemUI.h"
#include "screens/content/PracticeGuideUI.h"
#include "screens/content/PracticeModePlayUI.h"
#include "screens/content/PracticeOptionUI.h"
#include "screens/content/PracticePausePopupUI.h"
#include "screens/content/PracticePopupUI.h"

void PracticeUITypes::Register() {
    using engine::ComponentTypes;
    // This one name stands for the whole group, so a type added to the list is skipped too once
    // PracticePopupUI is registered.
    if (ComponentTypes::IsRegistered("PracticePopupUI")) return;
    ComponentTypes::Register<PracticePopupUI>("PracticePopupUI");
    ComponentTypes::Register<PracticeCardItemUI>("PracticeCardItemUI");
    ComponentTypes::Register<PracticeModePlayUI>("PracticeModePlayUI");
    ComponentTypes::Register<PracticeOptionUI>("PracticeOptionUI");
    ComponentTypes::Register<PracticeGuideUI>("PracticeGuideUI");
    ComponentTypes::Register<PracticePausePopupUI>("PracticePausePopupUI");
}
