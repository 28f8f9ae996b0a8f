#pragma once
#include <cstddef>
#include <unordered_map>

// A map in which adding replaces and a missed lookup gives the empty value of TValue.
template <typename TKey, typename TValue>
class Cache {
  public:
    explicit Cache(std::size_t capacity = 0) { values_.reserve(capacity); }

    // Replaces an existing entry of the key.
    void Add(const TKey& key, TValue value) { values_.insert_or_assign(key, std::move(value)); }
    // The value, or TValue{} (null, 0) when absent; a miss adds nothing.
    TValue Find(const TKey& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? TValue{} : it->second;
    }
    bool Remove(const TKey& key) { return values_.erase(key) > 0; }
    void Clear() { values_.clear(); }
    int Count() const { return static_cast<int>(values_.size()); }

  private:
    std::unordered_map<TKey, TValue> values_;
};
