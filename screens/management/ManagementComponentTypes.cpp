/*
 * Ties each management widget class to the text name under which the engine's component registry
 * knows it. It is one flat run of calls that keeps no state of its own, and no call uses the
 * result of another.
 */
#include "screens/management/ManagementComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "screens/common/PlayerDragZone.h"
#include "screens/common/lobby.h"
#include "screens/management/AutoExitGroupUI.h"
#include "screens/management/AutoLineupBoxUI.h"
#include "screens/management/AutoPositionGroupUI.h"
#include "screens/management/AutoPositionItemUI.h"
#include "screens/management/AutoSelectItemUI.h"
#include "screens/management/AutoSelectPlayerGroupUI.h"
#include "screens/management/AutoSliderItemUI.h"
#include "screens/management/AutoStartGroupUI.h"
#include "screens/management/CharacterLockTip.h"
#include "screens/management/EffectCharacterGroupUI.h"
#include "screens/management/EffectLevelupGroupUI.h"
#include "screens/management/EffectPlayerLevelupUI.h"
#include "screens/management/LineUpRosterBtnUI.h"
#include "screens/management/LineupAbilityGroupUI.h"
#include "screens/management/LineupCardItemUI.h"
#include "screens/management/LineupChangeFromLineupUI.h"
#include "screens/management/LineupChangeSetInfo.h"
#include "screens/management/LineupGroupUI.h"
#include "screens/management/LineupInvenGroupUI.h"
#include "screens/management/LineupItemUI.h"
#include "screens/management/LineupMainSceneUI.h"
#include "screens/management/LineupPlayerInfoUI.h"
#include "screens/management/LineupPositionCardItemUI.h"
#include "screens/management/LineupRosterInfoGroupUI.h"
#include "screens/management/LineupSceneUI.h"
#include "screens/management/LineupSelectGroupUI.h"
#include "screens/management/PlayerDetailDataGroupUI.h"
#include "screens/management/PlayerDetailItemGroupUI.h"
#include "screens/management/PlayerDetailItemUI.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/management/PlayerDetailSkillGroupUI.h"
#include "screens/management/PlayerDetailSkillItemUI.h"
#include "screens/management/PlayerDetailStatusGroupUI.h"
#include "screens/management/PlayerGroupUI.h"
#include "screens/management/PlayerInfoPopupUI.h"
#include "screens/management/PlayerListGroupUI.h"
#include "screens/management/PlayerLoadUI.h"
#include "screens/management/RosterListItem.h"
#include "screens/management/RosterMainSceneUI.h"
#include "screens/management/RosterSceneUI.h"
#include "screens/management/StatDetailBallInfoBoxUI.h"
#include "screens/management/StatDetailBallInfoItemUI.h"
#include "screens/management/StatDetailBatterGroupUI.h"
#include "screens/management/StatDetailBoxUI.h"
#include "screens/management/StatDetailItemUI.h"
#include "screens/management/StatDetailPitcherGroupUI.h"
#include "screens/management/StatDetailPopupUI.h"

// A new widget needs two edits here: its header among the includes and a line below. The template
// argument and the string are independent, so the compiler does not notice when they differ;
// renaming a class changes the first and leaves the second as it was. Templates refer to the
// string, so it has to change together with them.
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
    // The scene classes LineupScene and RosterScene are not in this list; ManagementScenes adds
    // them to their objects directly by type, so they need no name there.
    ComponentTypes::Register<LineupSceneUI>("LineupSceneUI");
    // LineupSceneUI asks for its panel by a resource of this same name, "LineupMainSceneUI".
    ComponentTypes::Register<LineupMainSceneUI>("LineupMainSceneUI");
    // Spelled with a capital U, unlike the Lineup names around it; the string follows the class
    // letter for letter.
    ComponentTypes::Register<LineUpRosterBtnUI>("LineUpRosterBtnUI");
    ComponentTypes::Register<LineupGroupUI>("LineupGroupUI");
    ComponentTypes::Register<LineupItemUI>("LineupItemUI");
    ComponentTypes::Register<LineupInvenGroupUI>("LineupInvenGroupUI");
    ComponentTypes::Register<LineupCardItemUI>("LineupCardItemUI");
    ComponentTypes::Register<LineupRosterInfoGroupUI>("LineupRosterInfoGroupUI");
    ComponentTypes::Register<LineupPlayerInfoUI>("LineupPlayerInfoUI");
    ComponentTypes::Register<LineupChangeFromLineupUI>("LineupChangeFromLineupUI");
    ComponentTypes::Register<CharacterLockTip>("CharacterLockTip");
    ComponentTypes::Register<LineupAbilityGroupUI>("LineupAbilityGroupUI");
    // This class and PlayerDetailDataGroupUI clone a PlayerLargeCard, which is not among the names
    // registered here.
    ComponentTypes::Register<LineupSelectGroupUI>("LineupSelectGroupUI");
    ComponentTypes::Register<LineupPositionCardItemUI>("LineupPositionCardItemUI");
    ComponentTypes::Register<LineupChangeSetInfo>("LineupChangeSetInfo");
    ComponentTypes::Register<EffectPlayerLevelupUI>("EffectPlayerLevelupUI");
    ComponentTypes::Register<EffectCharacterGroupUI>("EffectCharacterGroupUI");
    ComponentTypes::Register<EffectLevelupGroupUI>("EffectLevelupGroupUI");
    ComponentTypes::Register<RosterSceneUI>("RosterSceneUI");
    ComponentTypes::Register<RosterMainSceneUI>("RosterMainSceneUI");
    ComponentTypes::Register<PlayerListGroupUI>("PlayerListGroupUI");
    ComponentTypes::Register<RosterListItem>("RosterListItem");
    ComponentTypes::Register<PlayerInfoPopupUI>("PlayerInfoPopupUI");
    ComponentTypes::Register<PlayerDetailPopupUI>("PlayerDetailPopupUI");
    ComponentTypes::Register<PlayerDetailStatusGroupUI>("PlayerDetailStatusGroupUI");
    ComponentTypes::Register<StatDetailPopupUI>("StatDetailPopupUI");
    ComponentTypes::Register<StatDetailPitcherGroupUI>("StatDetailPitcherGroupUI");
    ComponentTypes::Register<StatDetailBatterGroupUI>("StatDetailBatterGroupUI");
    ComponentTypes::Register<StatDetailBoxUI>("StatDetailBoxUI");
    ComponentTypes::Register<StatDetailItemUI>("StatDetailItemUI");
    ComponentTypes::Register<StatDetailBallInfoBoxUI>("StatDetailBallInfoBoxUI");
    ComponentTypes::Register<StatDetailBallInfoItemUI>("StatDetailBallInfoItemUI");
    ComponentTypes::Register<PlayerDetailDataGroupUI>("PlayerDetailDataGroupUI");
    ComponentTypes::Register<PlayerDetailItemGroupUI>("PlayerDetailItemGroupUI");
    ComponentTypes::Register<PlayerDetailItemUI>("PlayerDetailItemUI");
    ComponentTypes::Register<PlayerDetailSkillGroupUI>("PlayerDetailSkillGroupUI");
    ComponentTypes::Register<PlayerDetailSkillItemUI>("PlayerDetailSkillItemUI");
    ComponentTypes::Register<PlayerGroupUI>("PlayerGroupUI");
    ComponentTypes::Register<PlayerLoadUI>("PlayerLoadUI");
    // This class and lobby live under screens/common but are registered together with the
    // management widgets.
    ComponentTypes::Register<PlayerDragZone>("PlayerDragZone");
    ComponentTypes::Register<lobby>("lobby");
}
