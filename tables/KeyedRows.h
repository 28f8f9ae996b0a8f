#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// A hash dictionary that enumerates in insertion order (file order for a table). References to
// values stay valid until clear(). The index is open addressing over the entries' places, so a row
// costs no allocation of its own.
template <typename Key, typename Value>
class KeyedRows {
  public:
    using Entry = std::pair<const Key, Value>;

    // Adds the pair; false (and nothing added) when the key is present.
    bool Add(const Key& key, Value value) {
        uint32_t& slot = SlotFor(key);
        if (slot != 0) return false;
        Append(slot, key, std::move(value));
        return true;
    }
    // The value of the key, added empty when absent.
    Value& FindOrAdd(const Key& key) {
        uint32_t& slot = SlotFor(key);
        return slot != 0 ? entries_[slot - 1].second : Append(slot, key, Value{});
    }
    const Value* Find(const Key& key) const {
        if (slots_.empty()) return nullptr;
        const uint32_t place = slots_[SlotOf(key)];
        return place == 0 ? nullptr : &entries_[place - 1].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        slots_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    // The key's slot, with room made first for one more entry: at most half the slots are
    // filled, so a probe soon meets an empty one.
    uint32_t& SlotFor(const Key& key) {
        if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
        return slots_[SlotOf(key)];
    }
    Value& Append(uint32_t& slot, const Key& key, Value value) {
        slot = static_cast<uint32_t>(entries_.size() + 1);
        return entries_.emplace_back(key, std::move(value)).second;
    }
    void Grow() {
        slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, 0);
        const std::size_t mask = slots_.size() - 1;
        uint32_t place = 0;
        for (const Entry& entry : entries_) {
            std::size_t i = Home(entry.first) & mask;
            while (slots_[i] != 0) i = (i + 1) & mask;
            slots_[i] = ++place;
        }
    }
    // Ids hash to themselves and often step by round numbers: the product spreads them over the
    // low bits.
    static std::size_t Home(const Key& key) {
        const uint64_t h = static_cast<uint64_t>(std::hash<Key>{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    // The slot holding the key, or the empty one where it would go.
    std::size_t SlotOf(const Key& key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Home(key) & mask;; i = (i + 1) & mask) {
            const uint32_t place = slots_[i];
            if (place == 0 || entries_[place - 1].first == key) return i;
        }
    }

    std::deque<Entry> entries_;
    std::vector<uint32_t> slots_;  // an entry's place + 1, 0 when empty; a power of two long
};
