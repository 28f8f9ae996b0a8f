/*
 * Creates the three pages for one scene and files each under its type, the key that
 * TeamCreateScene::OnMove passes to Change.
 */
#include "screens/login/TeamCreateSceneManager.h"

#include <memory>

#include "engine/Log.h"
#include "screens/login/TeamCreateLineupScene.h"
#include "screens/login/TeamCreatePlatformScene.h"
#include "screens/login/TeamCreateSelectScene.h"

bool TeamCreateSceneManager::Initialize(TeamCreateScene* scene) {
    if (!scene) {
        engine::Log::Error("[TeamCreate] scene object is null!");
        return false;
    }
    Add(TeamCreateSubSceneType::Lineup, std::make_shared<TeamCreateLineupScene>(scene));
    Add(TeamCreateSubSceneType::Select, std::make_shared<TeamCreateSelectScene>(scene));
    Add(TeamCreateSubSceneType::Platform, std::make_shared<TeamCreatePlatformScene>(scene));
    return true;
}

bool TeamCreateSceneManager::OnBack() {
    // Back() is false in the base and none of the three pages overrides it, so each call here ends
    // in Return().
    if (auto* current = dynamic_cast<TeamCreateSubScene*>(currentObject()); current && current->Back())
        return true;
    return Return();
}
