#include "screens/management/ManagementComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/management/AutoExitGroupUI.h"
#include "screens/management/AutoLineupBoxUI.h"
#include "screens/management/AutoPositionGroupUI.h"
#include "screens/management/AutoPositionItemUI.h"
#include "screens/management/AutoSelectItemUI.h"
#include "screens/management/AutoSelectPlayerGroupUI.h"
#include "screens/management/AutoSliderItemUI.h"
#include "screens/management/AutoStartGroupUI.h"

void ManagementComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<AutoLineupBoxUI>("AutoLineupBoxUI");
    ComponentTypes::Register<AutoStartGroupUI>("AutoStartGroupUI");
    ComponentTypes::Register<AutoSelectPlayerGroupUI>("AutoSelectPlayerGroupUI");
    ComponentTypes::Register<AutoSelectItemUI>("AutoSelectItemUI");
    ComponentTypes::Register<AutoSliderItemUI>("AutoSliderItemUI");
    ComponentTypes::Register<AutoPositionGroupUI>("AutoPositionGroupUI");
    ComponentTypes::Register<AutoPositionItemUI>("AutoPositionItemUI");
    ComponentTypes::Register<AutoExitGroupUI>("AutoExitGroupUI");
}
