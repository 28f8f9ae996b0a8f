#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/AsyncAssetData.h"

// A batch of asynchronous asset requests whose loads run as routines of the owner component. A
// request answered from the cache calls back one frame later; one whose load completes at once
// calls back inside StartAsyncLoad. If the owner goes first, its routines stop and the batch never
// becomes done.
class AsyncAsset {
  public:
    explicit AsyncAsset(engine::Component* owner) : routineHost(owner) {}

    // Appends a request for an asset of type T; nothing starts yet.
    template <typename T = engine::GameObject>
    void RequestAsset(int index, std::string path, std::string file,
                      AsyncAssetData::dgOnAsyncLoadResult onResult) {
        RequestAssetType<T>(index, std::move(path), std::move(file), 0, std::move(onResult));
    }
    template <typename T = engine::GameObject>
    void RequestAssetType(int index, std::string path, std::string file, int assetType,
                          AsyncAssetData::dgOnAsyncLoadResult onResult) {
        loadAssets.push_back({std::make_shared<AsyncAssetData>(assetType, index, std::move(path),
                                                               std::move(file), std::move(onResult)),
                              &AssetLoader::LoadAsyncAsset<T>});
    }
    // Starts every request in list order.
    void StartAsyncLoad();
    bool IsDone() const { return requestCount == *responseCount; }
    // The first request in list order with that index, or null.
    AsyncAssetData* FindAsset(int index) const;
    // Both counts 0 and the list emptied; routines already running still answer.
    void Reset();

    int requests() const { return requestCount; }
    int responses() const { return *responseCount; }

  private:
    using Starter = engine::Routine (*)(std::shared_ptr<AsyncAssetData>,
                                        std::function<void(AsyncAssetData&)>);
    struct Request {
        std::shared_ptr<AsyncAssetData> data;
        Starter start;
    };

    engine::Handle<engine::Component> routineHost;
    std::vector<Request> loadAssets;
    int requestCount = 0;
    // Shared with the running routines: one that answers after Reset counts in the next batch.
    std::shared_ptr<int> responseCount = std::make_shared<int>(0);
};
