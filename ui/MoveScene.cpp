/*
 * Closes the panels first, then hands both stored values to AppScene.
 */
#include "ui/MoveScene.h"

#include "ui/AppScene.h"
#include "ui/MainUI.h"

void MoveScene::Action() {
    MainUI::ShutsUIs();
    AppScene::Load(sceneType, subScene, true);
}
