#include "foundation/AppBreak.h"

#include "foundation/AppScene.h"

void AppBreak::UpdateBreakType(BreakType b) {
    bt_ = b;
    AppScene::Load(SceneType::BreakScene, true);
}
