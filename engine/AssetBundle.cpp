/*
 * Writes content packs and reads them back from memory, from a file or on a worker thread. Build
 * and LoadFromMemory mirror each other: the magic, a four-byte count, an index of one-byte name
 * length, name and eight-byte size, then the files' bytes. A change to one needs the same change
 * in the other. Both file readers end in LoadFromMemory, which checks the format. A loaded pack
 * finds its files through a map from name to position in the entry list.
 */
#include "engine/AssetBundle.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "BBPACK1\n";
constexpr std::uint32_t kMaxEntries = 65536;
// The index stores a name's length in a single byte, so this cannot grow without a change of
// format.
constexpr size_t kMaxName = 255;

// Lowest byte first, whatever the machine's own order: 258 in four bytes is 02 01 00 00.
void PutLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the index and bytes front to back; every read checks what is left first.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    // Compares with what is left instead of adding n to at_, which could overflow for a huge n;
    // at_ never passes the end, so the subtraction cannot wrap. A failed call changes neither
    // `out` nor the position. The view points into the caller's bytes.
    bool Take(size_t n, std::string_view& out) {
        if (bytes_.size() - at_ < n) return false;
        out = bytes_.substr(at_, n);
        at_ += n;
        return true;
    }
    bool Little(int n, std::uint64_t& value) {
        std::string_view raw;
        if (!Take(static_cast<size_t>(n), raw)) return false;
        value = 0;
        // Goes from the last byte to the first, so 02 01 00 00 gives 258 again. The cast to
        // unsigned char keeps bytes above 127 from being sign-extended.
        for (int i = n - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(raw[i]);
        return true;
    }
    size_t left() const { return bytes_.size() - at_; }

  private:
    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

std::optional<std::string> AssetBundle::Build(const std::vector<Entry>& files) {
    if (files.size() > kMaxEntries) return std::nullopt;
    std::map<std::string_view, bool> seen;
    std::string out(kMagic);
    PutLittle(out, files.size(), 4);
    for (const Entry& file : files) {
        if (!Resources::IsBareName(file.fileName) || file.fileName.size() > kMaxName) return std::nullopt;
        // The map serves as a set; emplace reports false for a name already there.
        if (!seen.emplace(file.fileName, true).second) return std::nullopt;
        PutLittle(out, file.fileName.size(), 1);
        out += file.fileName;
        PutLittle(out, file.bytes.size(), 8);
    }
    // The bytes follow only after the whole index, in the same order, because the reader finds
    // each file by adding up the sizes before it.
    for (const Entry& file : files) out += file.bytes;
    return out;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string_view bytes,
                                                         std::string& error) {
    Reader in(bytes);
    std::string_view magic;
    if (!in.Take(kMagic.size(), magic) || magic != kMagic) {
        error = "not a content pack";
        return nullptr;
    }
    std::uint64_t count = 0;
    if (!in.Little(4, count) || count > kMaxEntries) {
        error = "a bad entry count";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    // Sizes wait here until the index has been read, since no file's bytes come before its end.
    std::vector<std::uint64_t> sizes;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t length = 0, size = 0;
        std::string_view fileName;
        // The order of these reads is the layout of an entry; the name can be taken only once its
        // length is known.
        if (!in.Little(1, length) || !in.Take(static_cast<size_t>(length), fileName) || !in.Little(8, size)) {
            error = fmt::format("the index ends early at entry {0}", i);
            return nullptr;
        }
        if (!Resources::IsBareName(fileName) || bundle->byFile_.count(fileName)) {
            error = fmt::format("entry {0} has a bad or repeated name", i);
            return nullptr;
        }
        // Must come before the push_back: the list's size at this point is the position the new
        // entry will get.
        bundle->byFile_.emplace(std::string(fileName), bundle->entries_.size());
        bundle->entries_.push_back({std::string(fileName), {}});
        sizes.push_back(size);
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        std::string_view data;
        // The 64-bit size is compared with what is left before it is narrowed to size_t, so a huge
        // value cannot be cut down to one that seems to fit.
        if (sizes[i] > in.left() || !in.Take(static_cast<size_t>(sizes[i]), data)) {
            error = fmt::format("\"{0}\" is cut short", bundle->entries_[i].fileName);
            return nullptr;
        }
        bundle->entries_[i].bytes.assign(data);
    }
    // Bytes left over mean that the index and the data disagree, so the pack is refused.
    if (in.left() != 0) {
        error = fmt::format("{0} bytes after the last entry", in.left());
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file,
                                                       std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot be read";
        return nullptr;
    }
    // The pack is named after the file alone, with its extension but without its directory.
    return LoadFromMemory(file.filename().string(), bytes, error);
}

// The result points into the entry list and is valid only until Unload or the pack's end.
const AssetBundle::Entry* AssetBundle::FindFile(std::string_view fileName) const {
    if (unloaded_) return nullptr;
    auto it = byFile_.find(fileName);
    return it == byFile_.end() ? nullptr : &entries_[it->second];
}

const AssetBundle::Entry* AssetBundle::FindAsset(std::string_view assetName) const {
    // "Emblem" finds Emblem.txt before Emblem.png. The empty ending comes last, so a full name
    // such as "Emblem.png" is found too, after five misses.
    for (const char* ext : {".txt", ".json", ".bytes", ".wav", ".png", ""})
        if (const Entry* entry = FindFile(fmt::format("{0}{1}", assetName, ext))) return entry;
    return nullptr;
}

void AssetBundle::Keep(GameObject* object) {
    if (object) kept_.emplace_back(object);
}

// The kept list is emptied in either case, so objects spared by Unload(false) are not destroyed by
// a later Unload(true). Handles whose object has already gone are skipped.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects)
        for (Handle<GameObject>& object : kept_)
            if (GameObject* live = object.get()) GameObject::Destroy(live);
    kept_.clear();
    entries_.clear();
    byFile_.clear();
    unloaded_ = true;
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path file)
    : state_(std::make_shared<State>()) {
    // The worker holds its own reference to the state and captures no pointer to the request.
    thread_ = std::jthread([state = state_, file = std::move(file)](std::stop_token stop) {
        std::string bytes;
        std::ifstream in(file, std::ios::binary);
        std::error_code ec;
        const auto total = std::filesystem::file_size(file, ec);
        if (!in || ec) {
            state->error = "cannot be opened";
        } else {
            bytes.reserve(static_cast<size_t>(total));
            // Reading in blocks of 1 MiB lets progress move and a stop request be noticed between
            // them.
            std::string block(1 << 20, '\0');
            while (in && !stop.stop_requested()) {
                in.read(block.data(), static_cast<std::streamsize>(block.size()));
                // The last block is usually short, so only the bytes actually read are added.
                bytes.append(block.data(), static_cast<size_t>(in.gcount()));
                if (total > 0)
                    state->progress.store(static_cast<float>(static_cast<double>(bytes.size()) / total),
                                          std::memory_order_relaxed);
            }
            if (in.bad()) state->error = "cannot be read";
        }
        if (state->error.empty())
            state->bundle = AssetBundle::LoadFromMemory(file.filename().string(), bytes, state->error);
        state->progress.store(1.0f, std::memory_order_relaxed);
        // Stored last, with release, to pair with the acquire in isDone: a thread that sees done
        // also sees the finished bundle and error. Progress guards no other data and can be
        // relaxed.
        state->done.store(true, std::memory_order_release);
    });
}

// Destroying the jthread requests a stop and joins, so this waits for the worker to finish.
AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

}  // namespace engine
