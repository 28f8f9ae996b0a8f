#pragma once
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

// A hash dictionary that enumerates in insertion order (file order for a table). References to
// values stay valid until clear().
template <typename Key, typename Value>
class KeyedRows {
  public:
    using Entry = std::pair<const Key, Value>;

    // Adds the pair; false (and nothing added) when the key is present.
    bool Add(const Key& key, Value value) {
        if (index_.contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    // The value of the key, added empty when absent.
    Value& FindOrAdd(const Key& key) {
        if (Value* found = Find(key)) return *found;
        return Append(key, Value{});
    }
    const Value* Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return index_.contains(key); }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    Value& Append(const Key& key, Value value) {
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(key, std::move(value)).second;
    }

    std::deque<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};
