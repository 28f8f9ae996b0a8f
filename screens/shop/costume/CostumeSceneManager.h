#pragma once
#include "foundation/TSceneManager.h"
#include "screens/shop/costume/CostumeSubScene.h"

// The costume scene's sub-scenes with their back stack (room for 8): the main screen only.
class CostumeSceneManager : public TSceneManager<CostumeSubSceneType> {
  public:
    CostumeSceneManager() : TSceneManager<CostumeSubSceneType>(8) {}

    // Adds the main screen; false without a scene.
    bool Initialize(CostumeScene* owner);
    void Destroy();
    // The current sub-scene's Back, else a return to the sub-scene below.
    bool OnBack();

    CostumeScene* scene = nullptr;
};
