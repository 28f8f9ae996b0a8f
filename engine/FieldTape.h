#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Rect.h"

namespace engine {

class GameObject;
struct Sprite;
class RenderTexture;
class Texture;

// A live object tree's authored fields as they stand, in the order its components' Fields visit
// them, for copying the tree without writing the values out as text and parsing them back. A
// nested record or list is an entry that spans the entries of its members. Reading looks a name up
// from the reader's place onwards, so a field one side visits and the other skips (Fields that
// branch on reading()) is simply absent, as in a template record.
class FieldTape {
  public:
    using Value = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, Rect,
                               std::shared_ptr<const Sprite>, std::shared_ptr<const Texture>,
                               std::shared_ptr<RenderTexture>, std::vector<std::string>, Handle<Object>,
                               std::vector<PersistentCall>>;
    std::size_t size() const { return entries_.size(); }

    template <typename T>
    void Write(std::string_view name, T value) {
        entries_.push_back({AddName(name), Value(std::move(value))});
    }
    // A record or list (whose items are nameless records) with its members written next, up to
    // Close.
    std::size_t Open(std::string_view name);
    void Close(std::size_t opened) { entries_[opened].end = entries_.size(); }

    // The entry of that name from `pos` (skipping nested members) before `end`, moving `pos` past
    // it; null when there is none, or it holds another type.
    template <typename T>
    const T* Read(std::size_t& pos, std::size_t end, std::string_view name) const {
        const std::size_t at = Find(pos, end, name);
        if (at == end) return nullptr;
        pos = Next(at);
        return std::get_if<T>(&entries_[at].value);
    }
    bool Has(std::size_t pos, std::size_t end, std::string_view name) const {
        return Find(pos, end, name) != end;
    }
    // The record or list of that name, moving `pos` past it: its entry, whose members are
    // [entry + 1, End(entry)); `end` when there is none.
    std::size_t ReadNested(std::size_t& pos, std::size_t end, std::string_view name) const;
    std::size_t End(std::size_t nested) const { return entries_[nested].end; }
    // The entry after this one and its members.
    std::size_t Next(std::size_t at) const { return entries_[at].end > at ? entries_[at].end : at + 1; }

    // The objects of the copy, by the original's: a reference into the original tree is given its
    // copy; one outside the tree is kept as it is.
    void SetCopies(const GameObject* originalRoot,
                   std::vector<std::pair<const GameObject*, GameObject*>> copies);
    Object* CopyOf(Object* original) const;

  private:
    struct Entry {
        std::pair<std::uint32_t, std::uint32_t> name;  // offset and size in names_
        Value value;
        std::size_t end = 0;  // past the members, for a record or list
    };
    std::pair<std::uint32_t, std::uint32_t> AddName(std::string_view name);
    std::size_t Find(std::size_t pos, std::size_t end, std::string_view name) const;

    std::vector<Entry> entries_;
    std::string names_;  // one buffer for every name, as they come
    const GameObject* originalRoot_ = nullptr;
    std::vector<std::pair<const GameObject*, GameObject*>> copies_;  // sorted by original
};

}  // namespace engine
