#pragma once
#include <any>
#include <functional>
#include <string>

#include "foundation/AssetLoader.h"

namespace engine {
class Transform;
}

// One asynchronous asset request and, once answered, its result. The type is chosen when the
// request is made (the host's loaders read an asset by its type); the result is kept as that type.
class AsyncAssetData {
  public:
    using dgOnAsyncLoadResult = std::function<void(AsyncAssetData&)>;

    AsyncAssetData(int index, std::string path, std::string name, dgOnAsyncLoadResult onResult)
        : index(index),
          assetPath(std::move(path)),
          assetName(std::move(name)),
          onResult(std::move(onResult)) {}
    AsyncAssetData(int assetType, int index, std::string path, std::string name, dgOnAsyncLoadResult onResult)
        : index(index),
          assetType(assetType),
          assetPath(std::move(path)),
          assetName(std::move(name)),
          onResult(std::move(onResult)) {}

    // The result as T; null when there is none or it is no T.
    template <typename T>
    AssetLoader::Ref<T> LoadAsset() const {
        const auto* ref = std::any_cast<AssetLoader::Ref<T>>(&assetData);
        return ref ? *ref : nullptr;
    }
    // A new copy of a template object result under the parent (the caller places it); null without one.
    engine::GameObject* LoadAssetInstance(engine::Transform* parent = nullptr) const;
    bool hasData() const;

    int index = 0;
    int assetType = 0;  // the caller's own tag, not read by the loader
    std::string assetPath;
    std::string assetName;
    std::any assetData;  // an AssetLoader::Ref<T>, set just before the callback
    dgOnAsyncLoadResult onResult;
};
