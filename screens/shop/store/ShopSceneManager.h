#pragma once
#include "foundation/TSceneManager.h"
#include "screens/shop/store/ShopSubScene.h"

// The shop scene's sub-scenes with their back stack (room for 8): the main shop screen only.
class ShopSceneManager : public TSceneManager<ShopSubSceneType> {
  public:
    ShopSceneManager() : TSceneManager<ShopSubSceneType>(8) {}

    // Adds the main sub-scene; false (logged "[Shop] scene object is not!") without a scene.
    bool Initialize(ShopScene* owner);
    void Destroy();
    // The current sub-scene's Back, else a return to the sub-scene below.
    bool OnBack();

    ShopScene* scene = nullptr;
};
