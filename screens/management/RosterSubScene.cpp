/*
 * Writes the sub-scene's number to the error log on entry.
 */
#include "screens/management/RosterSubScene.h"

#include "foundation/Debug.h"

void RosterSubScene::Enter() {
    Debug::LogErrorFormat("[Roster] Enter SubScene - {0}", static_cast<int>(sceneType));
}
