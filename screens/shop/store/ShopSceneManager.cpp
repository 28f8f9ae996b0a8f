#include "screens/shop/store/ShopSceneManager.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/shop/store/ShopMainSubScene.h"

bool ShopSceneManager::Initialize(ShopScene* owner) {
    if (!owner) {
        engine::Log::Error("[Shop] scene object is not!");
        return false;
    }
    scene = owner;
    TSceneManager::Initialize();
    Add(ShopSubSceneType::Main, std::make_shared<ShopMainSubScene>(owner));
    return true;
}

void ShopSceneManager::Destroy() {
    if (!scene) return;
    TSceneManager::Destroy();
    scene = nullptr;
}

bool ShopSceneManager::OnBack() {
    if (auto* current = dynamic_cast<ShopSubScene*>(currentObject()); current && current->Back()) return true;
    return Return();
}
