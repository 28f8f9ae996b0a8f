/*
 * Clones a loaded template object on request and tells whether an answer carries a result.
 */
#include "foundation/AsyncAssetData.h"

#include "engine/GameObject.h"
#include "engine/templates/Template.h"

engine::GameObject* AsyncAssetData::LoadAssetInstance(engine::Transform* parent) const {
    engine::GameObject* original = LoadAsset<engine::GameObject>();
    return original ? engine::Template::Clone(original, parent) : nullptr;
}

bool AsyncAssetData::hasData() const {
    // A null object pointer still fills the any, so has_value() alone would report it as data.
    if (const auto* object = std::any_cast<engine::GameObject*>(&assetData)) return *object != nullptr;
    return assetData.has_value();
}
