#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "foundation/AppConfigData.h"
#include "foundation/AssetLoader.h"
#include "startup/AssetBundleLoader.h"
#include "startup/AssetBundlePatchList.h"
#include "startup/AssetDownloader.h"

namespace engine {
class GameObject;
class SpriteAtlas;
}  // namespace engine

// The asset loads of the match's resource cache, made on its first load and kept for the run. It
// also holds the older patch path: a downloader and an empty patch list, built and never started.
class AssetManager {
  public:
    // This thread's one instance (see Singleton).
    static AssetManager& Inst();

    using DownloadCompleteSign = std::function<void()>;

    template <typename T>
    AssetLoader::Ref<T> LoadAsset(std::string_view path, std::string_view file) {
        return AssetLoader::LoadAsset<T>(path, file);
    }

    // patch when the run patches its content (the asset loader's hook says so), else full.
    BundleMode mode() const;
    bool isPatchMode() const { return mode() == BundleMode::patch; }
    const AssetBundlePatchList& patchData() const { return patchData_; }
    engine::GameObject* routineHost() const;

    // Reads the whole text as "PatchList.json" into the patch list; false (logged, the list as it
    // was) when no list comes out.
    bool ReadPatchList(std::istream& reader);
    // Keeps the owner and the completion; outside patch mode the completion comes at once, in patch
    // mode the downloader runs the state for the phase. No path of the game calls it.
    void ExecutePatch(engine::GameObject* owner, PatchState patchState, DownloadCompleteSign delComplete,
                      PatchPhase downloadPhase);

    // The downloader's progress, passed on to the callbacks below when they are set.
    void OnDownLoading(int count, int maxCount, const std::string& name, float rate) const;
    void OnDownLoadAgreementPopup(std::function<void()> onOk, const std::string& size) const;
    void OnCachedAssetLoading(float percent) const;
    // The end of a patch run: the kept completion.
    void Complete() const {
        if (delComplete_) delComplete_();
    }

    AssetDownloader& downloader() { return *downloader_; }
    AssetBundleLoader& assetloader() { return *assetloader_; }
    bool existOptionalPatch() const { return downloader_ && downloader_->existOptionalPatch(); }

    // The engine's request for a late-bound atlas: nothing hands one over.
    void RequestAtlas(const std::string& tag,
                      std::function<void(std::shared_ptr<const engine::SpriteAtlas>)> callback);
    // The engine's notice of a registered atlas, written to the debug log.
    void AtlasRegistered(const engine::SpriteAtlas& atlas);
    void Dispose() {}

    AssetDownloader::DownLoading onDownLoading;
    AssetDownloader::AgreementPopup onDownLoadAgreementPopup;
    AssetDownloader::CachedAssetLoading onCachedAssetLoading;

  private:
    AssetManager();

    engine::Handle<engine::GameObject> routineHost_;
    std::unique_ptr<AssetBundleLoader> assetloader_;
    std::unique_ptr<AssetDownloader> downloader_;
    AssetBundlePatchList patchData_;
    DownloadCompleteSign delComplete_;
};
