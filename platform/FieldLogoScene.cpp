/*
 * Builds the logo scene as one object whose component knows the scene to load next. Start asks the
 * plug-in for the logo, and the scene changes only when goNextScene is called.
 */
#include "platform/FieldLogoScene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/QVSDK.h"

namespace Zelt::Platform {

void FieldLogoScene::Register() {
    engine::SceneManager::RegisterScene("LogoScene", [] {
        engine::GameObject::Create("LogoScene")->AddComponent<FieldLogoScene>()->nextScene = "LoginScene";
    });
}

void FieldLogoScene::Start() { QVSDK::ShowLogoPopup(false); }

void FieldLogoScene::goNextScene() {
    if (nextScene.empty()) {
        engine::Log::Warning("[FieldLogoScene] goNextScene : no next scene is set.");
        return;
    }
    engine::SceneManager::LoadScene(nextScene);
}

}  // namespace Zelt::Platform
