/*
 * Logs the sub-scene's number on entry; Main appears as 0.
 */
#include "screens/management/LineupSubScene.h"

#include "foundation/Debug.h"

void LineupSubScene::Enter() {
    Debug::LogFormat("[LineUp] Enter SubScene - {0}", static_cast<int>(sceneType));
}
