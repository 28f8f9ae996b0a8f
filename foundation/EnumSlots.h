#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <utility>

// At most one value per member of a small enumeration whose members run from 0 to Count - 1, each
// in a slot of its own: filling and clearing it every pitch allocates nothing, and a value keeps
// its address until its member's slot is set again or cleared.
template <typename E, typename V, std::size_t Count>
class EnumSlots {
  public:
    V* find(E key) {
        std::optional<V>& s = slot(key);
        return s ? &*s : nullptr;
    }
    const V* find(E key) const { return const_cast<EnumSlots*>(this)->find(key); }
    V& set(E key, V value) { return slot(key).emplace(std::move(value)); }
    void erase(E key) { slot(key).reset(); }
    void clear() {
        for (std::optional<V>& s : slots_) s.reset();
    }
    // Every value in member order. A slot filled during the walk is visited when it comes after
    // the one being visited, as in a walk of an ordered map.
    template <typename F>
    void forEach(F&& visit) {
        for (std::optional<V>& s : slots_)
            if (s) visit(*s);
    }

  private:
    std::optional<V>& slot(E key) {
        const auto index = static_cast<std::size_t>(key);
        assert(index < Count && "EnumSlots holds only the members from 0 to Count - 1");
        return slots_[index];
    }

    std::array<std::optional<V>, Count> slots_{};
};
