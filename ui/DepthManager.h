#pragma once
#include <vector>

#include "engine/Component.h"

class DepthUnit;
class GameObjectPool;

// The depth layers of one UI root: a layer per depth number, made on first use from the template
// "DepthUnit" of "Common", each with a canvas sorting by its depth (higher draws above lower).
class DepthManager : public engine::Component {
  public:
    // Keeps the root and makes the layer pool; nothing without a root or when already done.
    void Initialize(engine::GameObject* goRoot);
    // The layer of that depth, made on first use; null when no layer can be had.
    engine::GameObject* GetDepthObject(int depth);
    engine::GameObject* AddDepthObject(int depth);

  private:
    engine::Handle<engine::GameObject> goRoot;
    engine::Handle<GameObjectPool> goPool;
    std::vector<engine::Handle<DepthUnit>> goList;
};
