#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's 32 named layers and masks built from their names. The names are project
// settings: they are read from the content asset "Layers" (lines of "index name") the first time
// a name is asked for, and tests may set their own.
class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr const char* kAssetName = "Layers";

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed or out-of-range index.
    static std::string_view LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    static void SetLayerName(int layer, std::string name);
    // Forgets every name and reads the asset again on the next lookup.
    static void Reload();
    // Counts changes of the names on this thread (set or reload): a mask built from names stays right
    // while this stays the same.
    static std::uint64_t namesVersion();

  private:
    static std::array<std::string, kLayerCount>& names();
};

}  // namespace engine
