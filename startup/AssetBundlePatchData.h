#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename E>
struct EnumNames;

// When a patch entry is downloaded.
enum class PatchPhase { None = 0, Essential = 1, Base = 2, Optional = 3, Max = 4 };

template <>
struct EnumNames<PatchPhase> {
    using T = PatchPhase;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::None, "None"},
                                                                 {T::Essential, "Essential"},
                                                                 {T::Base, "Base"},
                                                                 {T::Optional, "Optional"},
                                                                 {T::Max, "Max"}};
};

// One entry of the older patch list ("PatchList.json"): a bundle, its size, checks and revision.
class AssetBundlePatchData {
  public:
    AssetBundlePatchData() = default;
    AssetBundlePatchData(std::string url, std::string name, std::string bytes, std::string crc,
                         std::string hash, std::string revision, int obsolete, std::string desc, int phase,
                         const std::vector<std::string>& dependencies, bool isStatic);

    // The stored file, name + ".abf"; empty without a name.
    std::string fileName() const { return name.empty() ? std::string() : name + ".abf"; }
    bool isObsolete() const { return obsolete > 0; }
    bool onDependencie() const { return !dependencies->empty(); }
    PatchPhase downLoadPhase() const { return static_cast<PatchPhase>(phase); }
    // Every field from the other entry; the dependency list is shared with it, not copied.
    void Set(const AssetBundlePatchData& other) { *this = other; }

    std::string url;
    std::string name;
    std::string bytes;
    std::string crc;
    std::string hash;
    std::string revision;  // "0": the source folder
    int obsolete = 0;
    std::string desc;
    int phase = static_cast<int>(PatchPhase::Base);
    std::shared_ptr<std::vector<std::string>> dependencies = std::make_shared<std::vector<std::string>>();
    bool isStatic = false;
};
