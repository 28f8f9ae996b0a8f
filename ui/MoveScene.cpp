#include "ui/MoveScene.h"

#include "foundation/AppScene.h"
#include "ui/MainUI.h"

void MoveScene::Action() {
    MainUI::ShutsUIs();
    AppScene::Load(sceneType, subScene, true);
}
