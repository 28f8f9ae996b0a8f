#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The cache of loaded objects by the key of their full asset path (lower-cased, "/" as "_").
class ABRescLoad {
  public:
    // Adds the object; a key already present keeps its first object (logged).
    void AddResc(std::string_view path, std::any object);
    // The object kept for the path, or null.
    const std::any* FindResc(std::string_view path) const;
    void Remove(std::string_view path);
    // Forgets every object (they stay loaded for whoever holds them).
    void Destroy();
    // Counts Remove and Destroy: a path's object stays the one found for it until this moves, as
    // a key present is never given another object.
    uint64_t forgets() const { return forgets_; }

  private:
    std::map<std::string, std::any, std::less<>> loadResc;
    uint64_t forgets_ = 0;
};
