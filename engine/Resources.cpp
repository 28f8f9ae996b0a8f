#include "engine/Resources.h"

#include <sys/stat.h>

#include <array>
#include <span>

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

// The endings an asset name is tried with, in order; a sound tries its wave first, which finds the
// same file unless a text of the same name stands beside the wave.
constexpr std::array<std::string_view, 5> kEndings{".txt", ".json", ".bytes", ".wav", ""};
constexpr std::array<std::string_view, 5> kSoundEndings{".wav", ".txt", ".json", ".bytes", ""};

// Offers `take` the file name of each candidate in turn until it takes one. Plain text: a path
// object for each candidate costs more than the look-up itself.
template <typename Take>
void EachCandidate(std::string_view assetName, std::span<const std::string_view> endings, Take take) {
    std::string candidate = Root().native();
    if (!candidate.empty() && candidate.back() != '/') candidate += '/';
    candidate += assetName;
    const std::size_t stem = candidate.size();
    for (std::string_view ending : endings) {
        candidate.resize(stem);
        candidate += ending;
        if (take(candidate)) return;
    }
}

// The clip of the first candidate that is a regular file, read from the opening that finds it: no
// status asked before. Null when there is none or it cannot be read.
std::shared_ptr<AudioClip> ClipOfFile(std::string_view assetName) {
    std::shared_ptr<AudioClip> clip;
    EachCandidate(assetName, kSoundEndings, [&](const std::string& file) {
        std::uint64_t size = 0;
        bool isRegular = false;
        const std::optional<std::string> head = Files::ReadHead(file.c_str(), kWaveHead, size, isRegular);
        if (!head) return isRegular;
        std::string error;
        if (head->size() < size && !Wav::ReadFormat(*head, size, error) && error.empty()) {
            const std::optional<MappedFile> mapped = MappedFile::Open(file.c_str());
            clip = mapped ? AudioClip::FromWav(std::string(assetName), mapped->bytes()) : nullptr;
        } else {
            clip = AudioClip::FromWav(std::string(assetName), *head, size);
        }
        return true;
    });
    return clip;
}

std::optional<std::string> FileOf(std::string_view assetName, std::span<const std::string_view> endings) {
    std::optional<std::string> found;
    EachCandidate(assetName, endings, [&found](std::string& candidate) {
        struct stat info {};
        if (::stat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
        found = std::move(candidate);
        return true;
    });
    return found;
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
    std::optional<std::string> file = FileOf(assetName, kEndings);
    if (!file) return std::nullopt;
    return std::filesystem::path(std::move(*file));
}

std::optional<std::string> Resources::LoadText(std::string_view assetName) {
    if (!Accepted(assetName)) return std::nullopt;
    if (auto it = overrides().find(assetName); it != overrides().end()) return it->second;
    // Each candidate is read from the opening that finds it: no status asked before.
    std::optional<std::string> text;
    EachCandidate(assetName, kEndings, [&text](const std::string& candidate) {
        bool isRegular = false;
        text = Files::ReadIfRegular(candidate.c_str(), isRegular);
        return isRegular;
    });
    return text;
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
        clip = ClipOfFile(assetName);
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
    return overrides().count(assetName) > 0 || FileOf(assetName, kEndings).has_value();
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
