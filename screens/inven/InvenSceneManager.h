#pragma once
#include "foundation/TSceneManager.h"

class InvenScene;
class InvenSceneUI;

// The sub-scenes the inventory test scene could hold; it adds none.
struct InvenSubScene {
    enum class Type { Main = 0, Max = 1 };
};

// The inventory test scene's sub-scene machine (back stack of 8).
class InvenSceneManager : public TSceneManager<InvenSubScene::Type> {
  public:
    InvenSceneManager() : TSceneManager(8) {}

    // False, with "[Inven] scene object is not!", without a scene.
    bool Initialize(InvenScene* owner);
    void Destroy();
    // True when the current sub-scene took the back key, else a step back on the stack.
    bool OnBack();

    InvenScene* scene = nullptr;
};
