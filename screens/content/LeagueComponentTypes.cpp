/*
 * Ties each league component class to the string a template uses to name it. Register only passes
 * class and name pairs to engine::ComponentTypes and keeps nothing itself. It has to run before a
 * league template that carries one of these components is built, as the name must be known by
 * then.
 */
#include "screens/content/LeagueComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/content/LeagueAdvencedUI.h"
#include "screens/content/LeagueBoxUI.h"
#include "screens/content/LeagueCardItemUI.h"
#include "screens/content/LeagueEndSceneUI.h"
#include "screens/content/LeagueGaugeItem.h"
#include "screens/content/LeagueGaugeRewardUI.h"
#include "screens/content/LeagueGaugeUI.h"
#include "screens/content/LeagueMainSceneUI.h"
#include "screens/content/LeagueRankItemUI.h"
#include "screens/content/LeagueRankPopupUI.h"
#include "screens/content/LeagueRecordBoxUI.h"
#include "screens/content/LeagueRecordElement.h"
#include "screens/content/LeagueRecordLineupBoxUI.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "screens/content/LeagueRosterUI.h"
#include "screens/content/LeagueSceneUI.h"
#include "screens/content/LeagueSearchUI.h"
#include "screens/content/LeagueStartSceneUI.h"

// A new league component needs its header included above and one line here. The compiler checks
// the class but not the string, so a misspelt name shows up only when a template asks for it.
void LeagueComponentTypes::Register() {
    using engine::ComponentTypes;
    // The template argument picks the class and the string is its key; renaming the class must not
    // change the string unless the templates change with it.
    ComponentTypes::Register<LeagueSceneUI>("LeagueSceneUI");
    ComponentTypes::Register<LeagueMainSceneUI>("LeagueMainSceneUI");
    ComponentTypes::Register<LeagueRewardRescUI>("LeagueRewardRescUI");
    ComponentTypes::Register<LeagueRankPopupUI>("LeagueRankPopupUI");
    ComponentTypes::Register<LeagueRankItemUI>("LeagueRankItemUI");
    ComponentTypes::Register<LeagueRecordBoxUI>("LeagueRecordBoxUI");
    ComponentTypes::Register<LeagueRecordElement>("LeagueRecordElement");
    ComponentTypes::Register<LeagueRecordLineupBoxUI>("LeagueRecordLineupBoxUI");
    ComponentTypes::Register<LeagueRosterUI>("LeagueRosterUI");
    // Cells are registered in the same way as whole panels, since a template can carry either.
    ComponentTypes::Register<LeagueCardItemUI>("LeagueCardItemUI");
    ComponentTypes::Register<LeagueStartSceneUI>("LeagueStartSceneUI");
    // Only the panel is registered; LeagueEndScene is constructed with its LeagueScene and reaches
    // the panel through a handle.
    ComponentTypes::Register<LeagueEndSceneUI>("LeagueEndSceneUI");
    ComponentTypes::Register<LeagueAdvencedUI>("LeagueAdvencedUI");
    ComponentTypes::Register<LeagueBoxUI>("LeagueBoxUI");
    ComponentTypes::Register<LeagueGaugeRewardUI>("LeagueGaugeRewardUI");
    ComponentTypes::Register<LeagueGaugeUI>("LeagueGaugeUI");
    ComponentTypes::Register<LeagueGaugeItem>("LeagueGaugeItem");
    ComponentTypes::Register<LeagueSearchUI>("LeagueSearchUI");
}
