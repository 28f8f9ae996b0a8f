/*
 * Ties each scene name to a factory that creates one game object of the same name and adds the
 * component that drives it. The object is created inside the factory, not by Register itself.
 */
#include "screens/login/StartScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "screens/login/BreakScene.h"
#include "screens/login/LoginScene.h"
#include "screens/login/TeamCreateScene.h"

void StartScenes::Register() {
    engine::SceneManager::RegisterScene(
        "LoginScene", [] { engine::GameObject::Create("LoginScene")->AddComponent<LoginScene>(); });
    engine::SceneManager::RegisterScene(
        "BreakScene", [] { engine::GameObject::Create("BreakScene")->AddComponent<BreakScene>(); });
    engine::SceneManager::RegisterScene("TeamCreateScene", [] {
        engine::GameObject::Create("TeamCreateScene")->AddComponent<TeamCreateScene>();
    });
}
