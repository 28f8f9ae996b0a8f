#pragma once
#include <any>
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
    void Destroy() { loadResc.clear(); }

    std::map<std::string, std::any, std::less<>> loadResc;
};
