#include "startup/AssetManager.h"

#include "engine/GameObject.h"

AssetManager::AssetManager() : downloader_(std::make_unique<AssetDownloader>(*this)) {}

engine::GameObject* AssetManager::routineHost() const { return routineHost_.get(); }

bool AssetManager::ReadPatchList(std::istream& reader) {
    std::optional<std::vector<AssetBundlePatchData>> list = AssetDownloader::ReadPatchList(reader);
    if (!list) return false;
    patchData_.patchList = std::move(*list);
    return true;
}

void AssetManager::ExecutePatch(engine::GameObject* owner, PatchState, DownloadCompleteSign delComplete,
                                PatchPhase) {
    routineHost_ = owner;
    delComplete_ = std::move(delComplete);
    if (!isPatchMode() && delComplete_) delComplete_();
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
