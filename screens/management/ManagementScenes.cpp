/*
 * Hands the scene manager one factory per scene; the lambdas create nothing until they are called.
 */
#include "screens/management/ManagementScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "screens/management/LineupScene.h"
#include "screens/management/RosterScene.h"

void ManagementScenes::Register() {
    // The scene is registered as "LineUpScene" while its object is named "LineupScene"; loading by
    // name needs the first spelling.
    engine::SceneManager::RegisterScene(
        "LineUpScene", [] { engine::GameObject::Create("LineupScene")->AddComponent<LineupScene>(); });
    engine::SceneManager::RegisterScene(
        "RosterScene", [] { engine::GameObject::Create("RosterScene")->AddComponent<RosterScene>(); });
}
