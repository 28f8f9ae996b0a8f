#pragma once
#include "foundation/TSubScene.h"

class ShopScene;

// The shop scene's sub-scenes.
enum class ShopSubSceneType { Main = 0, Max = 1 };

// The base of the shop's sub-scenes: entering logs "[ShopScene] Enter SubScene - {0}".
class ShopSubScene : public TSubScene<ShopScene, ShopSubSceneType> {
  public:
    using TSubScene::TSubScene;

    void Enter() override;
    virtual void Adjust() {}
};
