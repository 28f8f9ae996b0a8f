/*
 * Creates the main sub-scene and answers the back key, asking the current sub-scene first.
 */
#include "screens/shop/costume/CostumeSceneManager.h"

#include <memory>

#include "screens/shop/costume/CostumeMainScene.h"

bool CostumeSceneManager::Initialize(CostumeScene* owner) {
    if (!owner) return false;
    scene = owner;
    TSceneManager::Initialize();
    Add(CostumeSubSceneType::Main, std::make_shared<CostumeMainScene>(owner));
    return true;
}

void CostumeSceneManager::Destroy() {
    // The scene pointer also marks a finished Initialize, so a second Destroy returns here without
    // touching the base again.
    if (!scene) return;
    TSceneManager::Destroy();
    scene = nullptr;
}

bool CostumeSceneManager::OnBack() {
    if (auto* current = dynamic_cast<CostumeSubScene*>(currentObject()); current && current->Back())
        return true;
    return Return();
}
