/*
 * Gives the pages their shared access to the scene, its panel, its protocol and the manager. Each
 * accessor looks the scene up anew through a handle, so callers must check for null every time.
 */
#include "screens/login/TeamCreateSubScene.h"

#include "foundation/Debug.h"
#include "foundation/EnumNames.h"
#include "screens/login/TeamCreateManager.h"
#include "screens/login/TeamCreateScene.h"

TeamCreateSubScene::TeamCreateSubScene(TeamCreateScene* scene, Type type) : sceneType(type), scene_(scene) {}

void TeamCreateSubScene::Enter() {
    Debug::LogErrorFormat("[TeamCreate] Enter SubScene - {0}", EnumToString(sceneType));
}

TeamCreateScene* TeamCreateSubScene::scene() const { return scene_.get(); }

TeamCreateSceneUI* TeamCreateSubScene::sceneUI() const {
    TeamCreateScene* s = scene();
    return s ? s->sceneUI() : nullptr;
}

TeamCreateSceneProtocol* TeamCreateSubScene::sceneProtocol() const {
    TeamCreateScene* s = scene();
    return s ? s->sceneProtocol() : nullptr;
}

// The manager outlives the scene, yet null is returned without one, so that a late callback stops
// at its null check and leaves the shared state alone.
TeamCreateManager* TeamCreateSubScene::teamCreateMgr() const {
    return scene() ? &TeamCreateManager::Inst() : nullptr;
}
