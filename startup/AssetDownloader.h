#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "startup/AssetBundlePatchData.h"

template <typename E>
struct EnumNames;

class AssetManager;
class IAssetDownProtocol;

// The states of the older patch path.
enum class PatchState {
    None = 0,
    AnalisysPatchList = 1,
    AnalisysCacheList = 2,
    DownloadPatch = 3,
    CachingPatch = 4,
    Max = 5
};

template <>
struct EnumNames<PatchState> {
    using T = PatchState;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::None, "None"},
                                                                 {T::AnalisysPatchList, "AnalisysPatchList"},
                                                                 {T::AnalisysCacheList, "AnalisysCacheList"},
                                                                 {T::DownloadPatch, "DownloadPatch"},
                                                                 {T::CachingPatch, "CachingPatch"},
                                                                 {T::Max, "Max"}};
};

// The older patch path's downloader, built by the asset manager with its HTTP transport and never
// started: it knows the patch list's file names and addresses, reads patch lists, runs the
// transport's patch states when asked, and passes download progress on to the manager.
class AssetDownloader {
  public:
    using DownLoading = std::function<void(int count, int maxCount, const std::string& name, float rate)>;
    using AgreementPopup = std::function<void(std::function<void()> onOk, const std::string& size)>;
    using CachedAssetLoading = std::function<void(float percent)>;

    // The HTTP form; its progress goes to the manager's forwarders.
    explicit AssetDownloader(AssetManager& mgr);
    ~AssetDownloader();

    // Takes the phase, counts from 0 and has the transport run the state.
    void Excute(PatchState patchState, PatchPhase phase);
    // The optional download list is not empty.
    bool existOptionalPatch() const;

    // The address of a file: revision "0" is the source folder; a patch list of another revision
    // lies in that revision's folder; anything else in the version's folder.
    static std::string GetURL(bool IsPatchList, std::string_view file, std::string_view revision);
    // The entries of a "PatchList.json" text, or nothing (logged) when the text yields no list.
    // A member of the wrong kind is logged and keeps its default.
    static std::optional<std::vector<AssetBundlePatchData>> ReadPatchList(std::istream& reader);

    void OnDownLoading(int count, int maxCount, const std::string& name, float rate) const;
    void OnDownLoadAgreementPopup(std::function<void()> onOk, const std::string& size) const;
    void OnCachedAssetLoading(float percent) const;

    AssetManager& mgr;
    std::unique_ptr<IAssetDownProtocol> downloadProtocol;
    const std::string patchFile = "PatchList.json";
    const std::string serverConfig = "server_config.json";
    PatchPhase downLoadPhase = PatchPhase::None;
    int downLoadCount = 0;
    DownLoading onDownLoading;
    AgreementPopup onDownLoadAgreementPopup;
    CachedAssetLoading onCachedAssetLoading;
};
