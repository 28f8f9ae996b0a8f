#pragma once
#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/templates/Template.h"
#include "foundation/AssetLoader.h"
#include "startup/AssetManager.h"

template <typename E>
struct EnumNames;

namespace engine {
class GameObject;
}

namespace Zelt::Models {

// The process-wide named caches of a match's loaded assets (models, clips and controllers,
// materials, textures), one table per kind. A table only remembers what it was given: clearing it
// forgets its objects, which stay loaded for whoever else holds them.
class Resource {
  public:
    static constexpr std::string_view tag = "[M.RESC]";

    enum class CacheType {
        Font = 0,
        Model = 1,
        Shader = 2,
        Texture = 3,
        Material = 4,
        Animation = 5,
        Max = 6
    };

    // One kind's assets by key. A key is loaded once: later loads of it answer the stored object
    // whatever path they name; a stored object of another type than asked gives null.
    class CacheTable {
      public:
        static constexpr std::string_view tag = "[M.RESC][CACHE]";
        template <typename T>
        using Ref = AssetLoader::Ref<T>;

        explicit CacheTable(CacheType type = CacheType::Max) : type(type) {}

        // The stored object of the key, else the asset "path/file" loaded through the asset
        // manager and stored under the key; null (logged when log) when it exists nowhere.
        template <typename T>
        Ref<T> Load(std::string_view key, std::string_view path, std::string_view file, bool log);
        template <typename T>
        Ref<T> Load(std::string_view path, std::string_view file, bool log) {
            return Load<T>(file, path, file, log);
        }
        // A template object a match only copies: the key is kept and the object built when first
        // found, and a copy made before that is built from its template, as the object's copy would
        // be. What a bundle holds is loaded at once. False (logged when log) when it exists nowhere.
        bool LoadCopied(std::string_view key, std::string_view path, std::string_view file, bool log);
        template <typename T>
        Ref<T> Find(std::string_view key) const;
        // A live copy of the stored template object, or null (logged).
        engine::GameObject* Clone(std::string_view key) const;
        // With check a present key is refused; without, a present key is refused too.
        template <typename T>
        bool Add(std::string_view key, const Ref<T>& value, bool check);
        void Remove(std::string_view key) { table.erase(std::string(key)); }
        int Count() const { return static_cast<int>(table.size()); }
        void Clear() { table.clear(); }
        bool ContainsKey(std::string_view key) const { return table.find(key) != table.end(); }

        CacheType type;

      private:
        // Out of line, so that the caches' includers do not read the log.
        static void LogLoadFailed(std::string_view path, std::string_view file);

        template <typename T>
        struct Kept {
            using type = Ref<T>;
            static Ref<T> Get(const type& kept) { return kept; }
        };
        // A LoadCopied object not built yet.
        struct Unbuilt {
            std::string path, file;
        };
        // Builds the entry's object, which the entry keeps from then on.
        engine::GameObject* Build(std::any& entry) const;
        // Mutable: finding an unbuilt object builds it.
        mutable std::map<std::string, std::any, std::less<>> table;
    };

    class CacheManager {
      public:
        CacheManager();
        CacheTable& Item(CacheType type) { return tables[static_cast<int>(type)]; }
        void Clear();

        std::array<CacheTable, static_cast<int>(CacheType::Max)> tables;
    };

    // The named caches in use on this thread: the current match's, or the thread's own.
    static CacheManager& cacheMgr();
    // The caches of this thread are cache from now on (the thread's own for null).
    static void UseCache(CacheManager* cache);
    static CacheTable& FontTable() { return cacheMgr().Item(CacheType::Font); }
    static CacheTable& ModelTable() { return cacheMgr().Item(CacheType::Model); }
    static CacheTable& ShaderTable() { return cacheMgr().Item(CacheType::Shader); }
    static CacheTable& TextureTable() { return cacheMgr().Item(CacheType::Texture); }
    static CacheTable& MaterialTable() { return cacheMgr().Item(CacheType::Material); }
    static CacheTable& AnimationTable() { return cacheMgr().Item(CacheType::Animation); }
};

template <>
struct Resource::CacheTable::Kept<engine::GameObject> {
    using type = engine::Handle<engine::GameObject>;
    static engine::GameObject* Get(const type& kept) { return kept.get(); }
};

template <typename T>
Resource::CacheTable::Ref<T> Resource::CacheTable::Find(std::string_view key) const {
    auto it = table.find(key);
    if (it == table.end()) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        if (std::any_cast<Unbuilt>(&it->second)) return Build(it->second);
    const auto* kept = std::any_cast<typename Kept<T>::type>(&it->second);
    return kept ? Kept<T>::Get(*kept) : nullptr;
}

template <typename T>
bool Resource::CacheTable::Add(std::string_view key, const Ref<T>& value, bool) {
    if (ContainsKey(key)) return false;
    table.emplace(std::string(key), typename Kept<T>::type(value));
    return true;
}

template <typename T>
Resource::CacheTable::Ref<T> Resource::CacheTable::Load(std::string_view key, std::string_view path,
                                                        std::string_view file, bool log) {
    if (ContainsKey(key)) return Find<T>(key);
    Ref<T> loaded = AssetManager::Inst().LoadAsset<T>(path, file);
    if (!loaded) {
        if (log) LogLoadFailed(path, file);
        return nullptr;
    }
    Add<T>(key, loaded, true);
    return loaded;
}

}  // namespace Zelt::Models

template <>
struct EnumNames<Zelt::Models::Resource::CacheType> {
    using T = Zelt::Models::Resource::CacheType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Font, "Font"},       {T::Model, "Model"},       {T::Shader, "Shader"},
        {T::Texture, "Texture"}, {T::Material, "Material"}, {T::Animation, "Animation"},
        {T::Max, "Max"}};
};
