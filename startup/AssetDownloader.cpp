/*
 * Turns patch-list JSON into entries, builds file addresses and relays the transport's progress.
 * Progress takes two hops: the transport fires the callbacks set on it in the constructor, these
 * call the On... methods here, and those fire this object's own callbacks, which lead to the
 * manager. Reading a list is tolerant: an unusable entry or member is passed over and the rest is
 * still read, so only a text without a top-level array gives no result.
 */
#include "startup/AssetDownloader.h"

#include <fmt/format.h>

#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "startup/AssetBundle_HTTP.h"
#include "startup/AssetManager.h"
#include "startup/PatchAnalisysManager.h"

namespace {

using json = nlohmann::json;

// The content server's root and the version folder: this game ships with neither.
constexpr std::string_view kServerRoot = "";
constexpr std::string_view kVersion = "";

// The member when present and of the kind `is` tests; one of another kind is logged.
const json* Member(const json& entry, const char* key, bool (json::*is)() const) {
    // The returned pointer points into `entry`, so it holds only while that entry lives unchanged.
    // A JSON null counts as another kind and is logged, unlike a missing key.
    auto it = entry.find(key);
    if (it == entry.end()) return nullptr;
    if (((*it).*is)()) return &*it;
    engine::Log::Error("[PatchList] \"{}\" is not readable ({})", key, engine::Json::Excerpt(*it));
    return nullptr;
}

void Text(const json& entry, const char* key, std::string& out) {
    if (const json* v = Member(entry, key, &json::is_string)) out = v->get<std::string>();
}

void Int(const json& entry, const char* key, int& out) {
    if (const json* v = Member(entry, key, &json::is_number_integer)) {
        // An integer that does not convert leaves `out` as it was. A value parsed as 3.0 is a
        // float, so Member has already refused it.
        if (std::optional<int> n = engine::Json::Int(*v)) out = *n;
    }
}

AssetBundlePatchData ReadEntry(const json& entry) {
    AssetBundlePatchData data;
    Text(entry, "url", data.url);
    Text(entry, "name", data.name);
    // Sizes are expected as text: "1024" is taken, while a bare 1024 is logged and leaves the
    // default.
    Text(entry, "bytes", data.bytes);
    Text(entry, "crc", data.crc);
    Text(entry, "hash", data.hash);
    Text(entry, "revision", data.revision);
    Int(entry, "obsolete", data.obsolete);
    Text(entry, "desc", data.desc);
    Int(entry, "phase", data.phase);
    // Elements that are not strings are skipped without a log line: ["a", 5, "b"] appends a and b.
    if (const json* list = Member(entry, "dependencies", &json::is_array)) {
        for (const json& name : *list)
            if (name.is_string()) data.dependencies->push_back(name.get<std::string>());
    }
    if (const json* v = Member(entry, "isStatic", &json::is_boolean)) data.isStatic = v->get<bool>();
    return data;
}

}  // namespace

// The transport gets *this before the callback members are constructed, so its constructor may
// keep the reference but must not fire them. The lambdas hold `this` or the manager by reference,
// so neither object may move or go away while progress can still arrive.
AssetDownloader::AssetDownloader(AssetManager& mgr)
    : mgr(mgr), downloadProtocol(std::make_unique<AssetBundle_HTTP>(*this)) {
    downloadProtocol->onDownLoading = [this](int count, int maxCount, const std::string& name, float rate) {
        OnDownLoading(count, maxCount, name, rate);
    };
    downloadProtocol->onDownLoadAgreementPopup = [this](std::function<void()> onOk, const std::string& size) {
        OnDownLoadAgreementPopup(std::move(onOk), size);
    };
    downloadProtocol->onCachedAssetLoading = [this](float percent) { OnCachedAssetLoading(percent); };
    onDownLoading = [&mgr](int count, int maxCount, const std::string& name, float rate) {
        mgr.OnDownLoading(count, maxCount, name, rate);
    };
    onDownLoadAgreementPopup = [&mgr](std::function<void()> onOk, const std::string& size) {
        mgr.OnDownLoadAgreementPopup(std::move(onOk), size);
    };
    onCachedAssetLoading = [&mgr](float percent) { mgr.OnCachedAssetLoading(percent); };
}

// Defined here because destroying the unique_ptr needs the complete transport type, which the
// header only forward-declares.
AssetDownloader::~AssetDownloader() = default;

void AssetDownloader::Excute(PatchState patchState, PatchPhase phase) {
    if (!downloadProtocol) return;
    // Phase and counter are set before Execute, so whatever the transport runs inside that call
    // already sees the new values.
    downLoadPhase = phase;
    downLoadCount = 0;
    downloadProtocol->Execute(patchState);
}

bool AssetDownloader::existOptionalPatch() const { return !PatchAnalisysManager::downList_Optional.empty(); }

std::string AssetDownloader::GetURL(bool IsPatchList, std::string_view file, std::string_view revision) {
    // Revision "0" is tested first and so wins over IsPatchList. For file "a.json", revision "7"
    // ends in AOS/7/a.json for a patch list and in AOS/a.json for anything else.
    if (revision == "0") return fmt::format("{0}/{1}/{2}/{3}", kServerRoot, "Src", "AOS", file);
    if (IsPatchList) return fmt::format("{0}/{1}/{2}/{3}/{4}", kServerRoot, kVersion, "AOS", revision, file);
    return fmt::format("{0}/{1}/{2}/{3}", kServerRoot, kVersion, "AOS", file);
}

std::optional<std::vector<AssetBundlePatchData>> AssetDownloader::ReadPatchList(std::istream& reader) {
    std::string text{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    std::string error;
    json list = engine::Json::Parse(text, error);
    // This one test catches both a failed parse and valid JSON of another shape, such as {}. An
    // empty array passes and gives an empty list, which callers can tell from nullopt.
    if (!list.is_array()) {
        engine::Log::Error("[ JSON LOADER ] jsonClass is Null!{}", error.empty() ? "" : " (" + error + ")");
        return std::nullopt;
    }
    std::vector<AssetBundlePatchData> entries;
    for (const json& entry : list) {
        if (entry.is_object())
            entries.push_back(ReadEntry(entry));
        else
            engine::Log::Error("[PatchList] an entry is not an object ({})", engine::Json::Excerpt(entry));
    }
    return entries;
}

void AssetDownloader::OnDownLoading(int count, int maxCount, const std::string& name, float rate) const {
    // Calling an empty std::function throws, so an unset callback is skipped here and in the two
    // methods below.
    if (onDownLoading) onDownLoading(count, maxCount, name, rate);
}

void AssetDownloader::OnDownLoadAgreementPopup(std::function<void()> onOk, const std::string& size) const {
    if (onDownLoadAgreementPopup) onDownLoadAgreementPopup(std::move(onOk), size);
}

void AssetDownloader::OnCachedAssetLoading(float percent) const {
    if (onCachedAssetLoading) onCachedAssetLoading(percent);
}
