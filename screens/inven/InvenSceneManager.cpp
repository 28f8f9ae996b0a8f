/*
 * Ties the sub-scene machine to its owner: without a scene Initialize stops before the base class
 * starts, and a second Destroy does nothing.
 */
#include "screens/inven/InvenSceneManager.h"

#include "engine/Log.h"

bool InvenSceneManager::Initialize(InvenScene* owner) {
    scene = owner;
    if (!scene) {
        engine::Log::Error("[Inven] scene object is not!");
        return false;
    }
    return TSceneManager::Initialize();
}

void InvenSceneManager::Destroy() {
    if (!scene) return;
    TSceneManager::Destroy();
    scene = nullptr;
}

bool InvenSceneManager::OnBack() { return Return(); }
