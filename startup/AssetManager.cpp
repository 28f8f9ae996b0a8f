/*
 * Owns the bundle loader and the downloader, gives both a reference to itself and installs the
 * engine's atlas hooks. ExecutePatch either completes at once or starts the downloader, whose
 * progress comes back through the On... methods to callbacks set from outside.
 */
#include "startup/AssetManager.h"

#include "engine/GameObject.h"
#include "engine/SpriteAtlas.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"

AssetManager& AssetManager::Inst() {
    return Singleton<AssetManager>::Inst([] { return new AssetManager(); });
}

AssetManager::AssetManager()
    : assetloader_(std::make_unique<AssetBundleLoader>(*this)),
      downloader_(std::make_unique<AssetDownloader>(*this)) {
    // Both hooks capture `this`, so the instance has to outlive every atlas event.
    engine::SpriteAtlas::SetAtlasRequested(
        [this](const std::string& tag,
               std::function<void(std::shared_ptr<const engine::SpriteAtlas>)> callback) {
            RequestAtlas(tag, std::move(callback));
        });
    engine::SpriteAtlas::SetAtlasRegistered(
        [this](const engine::SpriteAtlas& atlas) { AtlasRegistered(atlas); });
}

BundleMode AssetManager::mode() const {
    // The hook is tested before the call; when it is unset the mode is full.
    return AssetLoader::isPatchMode && AssetLoader::isPatchMode() ? BundleMode::patch : BundleMode::full;
}

// The callback is dropped uncalled, so a requester gets no answer.
void AssetManager::RequestAtlas(const std::string&,
                                std::function<void(std::shared_ptr<const engine::SpriteAtlas>)>) {}

void AssetManager::AtlasRegistered(const engine::SpriteAtlas& atlas) {
    Debug::LogFormat("Registered {0}.", atlas.name());
}

engine::GameObject* AssetManager::routineHost() const { return routineHost_.get(); }

bool AssetManager::ReadPatchList(std::istream& reader) {
    std::optional<std::vector<AssetBundlePatchData>> list = AssetDownloader::ReadPatchList(reader);
    if (!list) return false;
    // Replaces the former entries instead of adding to them, and runs only after a successful
    // read.
    patchData_.patchList = std::move(*list);
    return true;
}

void AssetManager::ExecutePatch(engine::GameObject* owner, PatchState patchState,
                                DownloadCompleteSign delComplete, PatchPhase downloadPhase) {
    routineHost_ = owner;
    // Stored before the mode check because Complete calls the stored copy. It is not cleared
    // afterwards, so a second Complete would call it again.
    delComplete_ = std::move(delComplete);
    if (!isPatchMode()) return Complete();
    downloader_->Excute(patchState, downloadPhase);
}

void AssetManager::OnDownLoading(int count, int maxCount, const std::string& name, float rate) const {
    if (onDownLoading) onDownLoading(count, maxCount, name, rate);
}

void AssetManager::OnDownLoadAgreementPopup(std::function<void()> onOk, const std::string& size) const {
    if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(onOk), size);
}

void AssetManager::OnCachedAssetLoading(float percent) const {
    if (onCachedAssetLoading) onCachedAssetLoading(percent);
}
