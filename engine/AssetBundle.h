#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;

// A content pack: the files of one content folder in one file, laid over the built-in content by
// the game's asset loader. The format is docs/content-packs.md: a magic line, an index of bare file
// names and sizes, then the files' bytes in index order. A pack is read whole and checked before it
// is used: a short, long or malformed file is refused with a reason, never half-read.
class AssetBundle {
  public:
    struct Entry {
        std::string fileName;  // as in the folder, with its extension ("Emblem.txt")
        std::string bytes;
    };

    // The pack's bytes for the files, in the order given; null when a name is not a bare file name,
    // repeats, or is longer than 255 bytes.
    static std::optional<std::string> Build(const std::vector<Entry>& files);
    // Reads a pack; null with `error` set when the bytes are not a whole, well-formed pack.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string_view bytes,
                                                       std::string& error);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string& error);

    const std::string& name() const { return name_; }
    const std::vector<Entry>& entries() const { return entries_; }
    // The file of an asset name: the name with the first of ".txt", ".json", ".bytes", ".wav",
    // ".png" that the pack holds, else the name as it stands; null when there is none or the pack
    // was unloaded.
    const Entry* FindAsset(std::string_view assetName) const;
    const Entry* FindFile(std::string_view fileName) const;

    // Objects made from the pack's assets, destroyed with it by Unload(true).
    void Keep(GameObject* object);
    // Drops the pack's bytes; with `unloadAllLoadedObjects` the objects kept also go.
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }

  private:
    std::string name_;
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> byFile_;
    std::vector<Handle<GameObject>> kept_;
    bool unloaded_ = false;
};

// A pack read from its file on a thread of its own; polled by the main thread each frame.
class AssetBundleCreateRequest {
  public:
    explicit AssetBundleCreateRequest(std::filesystem::path file);
    ~AssetBundleCreateRequest();
    AssetBundleCreateRequest(const AssetBundleCreateRequest&) = delete;
    AssetBundleCreateRequest& operator=(const AssetBundleCreateRequest&) = delete;

    bool isDone() const { return state_->done.load(std::memory_order_acquire); }
    // The share of the file read so far, 0 to 1.
    float progress() const { return state_->progress.load(std::memory_order_relaxed); }
    // Once done: the pack, or null with error() saying why.
    std::shared_ptr<AssetBundle> assetBundle() const { return isDone() ? state_->bundle : nullptr; }
    std::string error() const { return isDone() ? state_->error : std::string(); }

  private:
    struct State {
        std::atomic<bool> done{false};
        std::atomic<float> progress{0.0f};
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
    };
    std::shared_ptr<State> state_;
    std::jthread thread_;
};

}  // namespace engine
