/*
 * Sets up the roster scene's sub-scene stack with its single sub-scene and decides what a back
 * press does. Initialize has to succeed first: the scene pointer it keeps is also what lets
 * Destroy run the base clean-up.
 */
#include "screens/management/RosterSceneManager.h"

#include <memory>

#include "engine/Log.h"
#include "screens/management/RosterMainScene.h"

bool RosterSceneManager::Initialize(RosterScene* owner) {
    if (!owner) {
        engine::Log::Error("[Roster] scene object is not!");
        return false;
    }
    scene = owner;
    TSceneManager::Initialize();
    Add(RosterSubSceneType::Main, std::make_shared<RosterMainScene>(owner));
    return true;
}

void RosterSceneManager::Destroy() {
    if (scene) TSceneManager::Destroy();
}

bool RosterSceneManager::OnBack() {
    if (auto* current = dynamic_cast<RosterSubScene*>(currentObject()); current && current->Back())
        return true;
    return Return();
}
