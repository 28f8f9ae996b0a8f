#include "screens/management/ManagementScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "screens/management/LineupScene.h"

void ManagementScenes::Register() {
    engine::SceneManager::RegisterScene(
        "LineUpScene", [] { engine::GameObject::Create("LineupScene")->AddComponent<LineupScene>(); });
}
