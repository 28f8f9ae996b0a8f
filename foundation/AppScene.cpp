/*
 * Keeps one borrowed scene pointer, which Push overwrites without deleting.
 */
#include "foundation/AppScene.h"

IScene* AppScene::scene() { return Inst().scene_; }

void AppScene::Push(IScene* obj) { Inst().scene_ = obj; }

void AppScene::Back(bool) {}
