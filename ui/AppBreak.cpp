/*
 * Stores the reason before the forced load, so that it is already set when the break scene starts.
 */
#include "ui/AppBreak.h"

#include "ui/AppScene.h"

void AppBreak::UpdateBreakType(BreakType b) {
    bt_ = b;
    AppScene::Load(SceneType::BreakScene, true);
}
