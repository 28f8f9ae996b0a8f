/*
 * Sets up the main sub-scene for its owner and offers a back press to the current sub-scene before
 * the stack.
 */
#include "screens/management/LineupSceneManager.h"

#include <memory>

#include "engine/Log.h"
#include "screens/management/LineupMainScene.h"

bool LineupSceneManager::Initialize(LineupScene* owner) {
    if (!owner) {
        engine::Log::Error("[LineUp] scene object is not!");
        return false;
    }
    scene = owner;
    TSceneManager::Initialize();
    Add(LineupSubSceneType::Main, std::make_shared<LineupMainScene>(owner));
    return true;
}

void LineupSceneManager::Destroy() {
    // `scene` is set only by a successful Initialize, so nothing is torn down before that.
    if (scene) TSceneManager::Destroy();
}

bool LineupSceneManager::OnBack() {
    if (auto* current = dynamic_cast<LineupSubScene*>(currentObject()); current && current->Back())
        return true;
    return Return();
}
