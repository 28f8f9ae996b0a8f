/*
 * Logs the entry into a sub-scene and passes on the owning scene's UI, protocol and manager,
 * asking the scene anew each time instead of keeping pointers.
 */
#include "screens/content/EventSubScene.h"

#include "foundation/Debug.h"
#include "screens/content/EventScene.h"

void EventSubScene::Enter() {
    Debug::LogErrorFormat("[Event] Enter SubScene - {0}", static_cast<int>(sceneType));
}

EventSceneUI* EventSubScene::sceneUI() const { return scene ? scene->sceneUI() : nullptr; }

EventSceneProtocol* EventSubScene::sceneProtocol() const { return scene ? scene->sceneProtocol() : nullptr; }

EventSceneManager* EventSubScene::sceneMgr() const { return scene ? scene->sceneMgr() : nullptr; }
