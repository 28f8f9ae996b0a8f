/*
 * Opens and hides the roster panel through slot 0 of a one-slot registry, which Init reserves
 * before the base set-up runs.
 */
#include "screens/management/RosterSceneUI.h"

#include "screens/management/RosterMainSceneUI.h"
#include "ui/UIManagerMake.h"

void RosterSceneUI::Init() {
    NewBases(1);
    UIManager::Init();
}

RosterMainSceneUI* RosterSceneUI::ActiveRosterMainSceneUI() {
    return Active<RosterMainSceneUI>(0, UIResc("Roster", "RosterMainSceneUI"), transform(), false, true);
}

void RosterSceneUI::InActiveRosterMainSceneUI() { SetActive(false, 0); }
