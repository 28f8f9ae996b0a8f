/*
 * Holds the four league sub-scenes and passes refresh and back on to the one showing. Initialize
 * must run first, since each sub-scene is built with the owning scene.
 */
#include "screens/content/LeagueSceneManager.h"

#include <memory>

#include "engine/Log.h"
#include "screens/content/LeagueEndScene.h"
#include "screens/content/LeagueInitScene.h"
#include "screens/content/LeagueMainScene.h"
#include "screens/content/LeagueStartScene.h"

bool LeagueSceneManager::Initialize(LeagueScene* owner) {
    scene = owner;
    if (!scene) {
        engine::Log::Error("[League] scene object is not!");
        return false;
    }
    TSceneManager::Initialize();
    Add(LeagueSubSceneType::Init, std::make_shared<LeagueInitScene>(scene));
    Add(LeagueSubSceneType::Start, std::make_shared<LeagueStartScene>(scene));
    Add(LeagueSubSceneType::End, std::make_shared<LeagueEndScene>(scene));
    Add(LeagueSubSceneType::Main, std::make_shared<LeagueMainScene>(scene));
    return true;
}

void LeagueSceneManager::Destroy() {
    // A null scene marks the manager as not set up, so a second Destroy does nothing.
    if (!scene) return;
    TSceneManager::Destroy();
    scene = nullptr;
}

void LeagueSceneManager::Refresh() {
    if (LeagueSubScene* sub = current()) sub->Refresh();
}

bool LeagueSceneManager::OnBack() {
    // The sub-scene may use up the back press itself; only otherwise does the stack go back.
    if (LeagueSubScene* sub = current(); sub && sub->Back()) return true;
    return Return();
}
