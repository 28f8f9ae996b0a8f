/*
 * Sets up a one-slot UI registry, then shows or hides the main lineup panel through slot 0.
 */
#include "screens/management/LineupSceneUI.h"

#include "screens/management/LineupMainSceneUI.h"
#include "ui/UIManagerMake.h"

void LineupSceneUI::Init() {
    // The slot count must cover index 0, which both methods below use.
    NewBases(1);
    UIManager::Init();
}

LineupMainSceneUI* LineupSceneUI::ActiveLineUpMainSceneUI() {
    return Active<LineupMainSceneUI>(0, UIResc("LineUp", "LineupMainSceneUI"), transform(), false, true);
}

void LineupSceneUI::InActiveLineUpMainSceneUI() { SetActive(false, 0); }
