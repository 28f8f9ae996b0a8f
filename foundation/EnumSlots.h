#pragma once
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// At most one value per member of a small enumeration whose members run from 0 to Count - 1, each
// in a slot of its own: filling and clearing it every pitch allocates nothing, and a value keeps
// its address until its member's slot is set again or cleared.
template <typename E, typename V, std::size_t Count>
class EnumSlots {
    static_assert(Count <= 64, "EnumSlots marks its filled slots in one 64-bit word");

  public:
    V* find(E key) {
        std::optional<V>& s = slot(key);
        return s ? &*s : nullptr;
    }
    const V* find(E key) const { return const_cast<EnumSlots*>(this)->find(key); }
    V& set(E key, V value) {
        used_ |= Bit(key);
        return slot(key).emplace(std::move(value));
    }
    void erase(E key) {
        used_ &= ~Bit(key);
        slot(key).reset();
    }
    bool empty() const { return used_ == 0; }
    // Only the marked slots hold a value; the formation clears them every pitch.
    void clear() {
        for (std::uint64_t left = used_; left != 0; left &= left - 1)
            slots_[static_cast<std::size_t>(std::countr_zero(left))].reset();
        used_ = 0;
    }
    // Every value in member order. A slot filled during the walk is visited when it comes after
    // the one being visited, as in a walk of an ordered map. Empty slots cost nothing: the walk is
    // run every step.
    template <typename F>
    void forEach(F&& visit) {
        for (std::size_t i = 0; i < Count; ++i) {
            const std::uint64_t ahead = used_ >> i;
            if (ahead == 0) return;
            i += static_cast<std::size_t>(std::countr_zero(ahead));
            visit(*slots_[i]);
        }
    }

  private:
    static std::uint64_t Bit(E key) { return std::uint64_t{1} << static_cast<std::size_t>(key); }
    std::optional<V>& slot(E key) {
        const auto index = static_cast<std::size_t>(key);
        assert(index < Count && "EnumSlots holds only the members from 0 to Count - 1");
        return slots_[index];
    }

    std::array<std::optional<V>, Count> slots_{};
    std::uint64_t used_ = 0;
};
