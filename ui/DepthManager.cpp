/*
 * Hands out one layer object per depth from a pool under a common root. Initialize has to come
 * first; GetDepthObject then searches goList and turns to AddDepthObject on a miss, which lays
 * out, lists and names a new layer.
 */
#include "ui/DepthManager.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DepthUnit.h"
#include "foundation/GameObjectPool.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

void DepthManager::Initialize(engine::GameObject* root) {
    if (!root || goPool) return;
    goRoot = root;
    goList.clear();
    goPool = GameObjectPool::MakeComponent(root, UIManager::LoadOBJ(UIResc("Common", "DepthUnit")), 4, 4);
}

engine::GameObject* DepthManager::GetDepthObject(int depth) {
    for (const auto& unit : goList) {
        // A handle whose unit is gone gives null and is passed over, so that depth gets a new
        // layer.
        if (DepthUnit* u = unit.get(); u && u->depth() == depth) return u->gameObject();
    }
    return AddDepthObject(depth);
}

engine::GameObject* DepthManager::AddDepthObject(int depth) {
    GameObjectPool* pool = goPool.get();
    engine::GameObject* layer = pool && goRoot ? pool->AddChild(goRoot.get()) : nullptr;
    if (!layer) return nullptr;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(layer->transform())) {
        // Anchors on opposite corners with zero offsets stretch the layer over its whole parent.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
    if (auto* unit = layer->GetComponent<DepthUnit>()) {
        unit->SetDepth(depth);
        // Listing the unit lets the next GetDepthObject find it.
        goList.emplace_back(unit);
    }
    layer->transform()->SetLocalPosition({0, 0, 0});
    layer->transform()->SetLocalScale({1, 1, 1});
    // Depth 7 becomes "Depth0007".
    layer->SetName(fmt::format("Depth{0:04}", depth));
    return layer;
}
