/*
 * Logs each entry and looks up the scene's parts through the scene pointer on every call, keeping
 * no copies.
 */
#include "screens/content/LeagueSubScene.h"

#include "foundation/Debug.h"
#include "screens/content/LeagueScene.h"

void LeagueSubScene::Enter() {
    // The type is logged as its number, so entering Main writes 3.
    Debug::LogErrorFormat("[LeagueScene] Enter SubScene - {0}", static_cast<int>(sceneType));
}

LeagueSceneUI* LeagueSubScene::sceneUI() const { return scene ? scene->sceneUI() : nullptr; }

LeagueSceneProtocol* LeagueSubScene::sceneProtocol() const {
    return scene ? scene->sceneProtocol() : nullptr;
}

LeagueSceneManager* LeagueSubScene::sceneMgr() const { return scene ? scene->sceneMgr() : nullptr; }
