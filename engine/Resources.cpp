#include "engine/Resources.h"

#include <sys/stat.h>

#include "BuildPaths.h"
#include "engine/AudioClip.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Assets {
    std::filesystem::path root = BASEBALL_CONTENT_DIR;
    std::map<std::string, std::string, std::less<>> overrides;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

Assets& TheAssets() { return World::Current().Get<Assets>(); }
std::filesystem::path& Root() { return TheAssets().root; }

bool Accepted(std::string_view assetName) {
    if (Resources::IsAssetName(assetName)) return true;
    Log::Error("[Resources] refused asset name \"{}\"", assetName);
    return false;
}

// A wave file's format stands in its first bytes unless long chunks come before the samples: one
// small read, not a mapping of the whole file for every clip at start-up.
constexpr std::size_t kWaveHead = 512;

std::shared_ptr<AudioClip> ClipOfFile(std::string name, const std::filesystem::path& file) {
    std::uint64_t size = 0;
    const std::optional<std::string> head = Files::ReadHead(file, kWaveHead, size);
    if (!head) return nullptr;
    std::string error;
    if (head->size() < size && !Wav::ReadFormat(*head, size, error) && error.empty()) {
        const std::optional<MappedFile> mapped = MappedFile::Open(file);
        return mapped ? AudioClip::FromWav(std::move(name), mapped->bytes()) : nullptr;
    }
    return AudioClip::FromWav(std::move(name), *head, size);
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& Resources::contentRoot() { return Root(); }

std::map<std::string, std::string, std::less<>>& Resources::overrides() { return TheAssets().overrides; }

bool Resources::IsBareName(std::string_view name) {
    return IsAssetName(name) && name.find('/') == std::string_view::npos;
}

bool Resources::IsAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view assetName) {
    if (!IsAssetName(assetName)) return std::nullopt;
    // Plain text and stat: a path object for each candidate cost more than the look-up itself.
    std::string base = Root().native();
    if (!base.empty() && base.back() != '/') base += '/';
    base += assetName;
    for (std::string_view ext : {".txt", ".json", ".bytes", ".wav", ""}) {
        std::string candidate = base;
        candidate += ext;
        struct stat info {};
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return std::filesystem::path(std::move(candidate));
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view assetName) {
    if (!Accepted(assetName)) return std::nullopt;
    if (auto it = overrides().find(assetName); it != overrides().end()) return it->second;
    auto file = FindFile(assetName);
    if (!file) return std::nullopt;
    return Files::ReadAll(*file);
}

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Resources::clips() {
    return TheAssets().clips;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view assetName) {
    if (auto it = clips().find(assetName); it != clips().end()) return it->second;
    if (!Accepted(assetName)) return nullptr;
    // Only the header is read now: the samples are read when the clip is played where it is heard.
    std::shared_ptr<AudioClip> clip;
    if (auto it = overrides().find(assetName); it != overrides().end()) {
        clip = AudioClip::FromWav(std::string(assetName), it->second);
    } else {
        auto file = FindFile(assetName);
        clip = file ? ClipOfFile(std::string(assetName), *file) : nullptr;
    }
    if (clip) clips().emplace(std::string(assetName), clip);
    return clip;
}

int Resources::UnloadUnusedAssets() {
    return static_cast<int>(
        std::erase_if(clips(), [](const auto& entry) { return entry.second.use_count() == 1; }));
}

bool Resources::Exists(std::string_view assetName) {
    if (!IsAssetName(assetName)) return false;
    return overrides().count(assetName) > 0 || FindFile(assetName).has_value();
}

// A clip loaded from a name whose text changes is loaded again from the new text.
void Resources::AddText(std::string assetName, std::string text) {
    if (auto it = clips().find(assetName); it != clips().end()) clips().erase(it);
    overrides()[std::move(assetName)] = std::move(text);
}

void Resources::RemoveText(std::string_view assetName) {
    if (auto it = clips().find(assetName); it != clips().end()) clips().erase(it);
    if (auto it = overrides().find(assetName); it != overrides().end()) overrides().erase(it);
}

bool Resources::IsOverridden(std::string_view assetName) { return overrides().count(assetName) > 0; }

void Resources::ClearOverrides() {
    overrides().clear();
    clips().clear();
}

}  // namespace engine
