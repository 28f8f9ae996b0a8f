#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "foundation/ABBundle.h"

// The registry of loaded bundles, by the key of the folder whose assets each holds.
class ABLoad : public engine::Component {
  public:
    // Adds the bundle under the key; a key already present keeps its first bundle (logged).
    void LoadBundle(const std::string& key, std::shared_ptr<engine::AssetBundle> bundle);
    // The bundle of the folder of a full asset path ("Texture/SlotEvent/X" → texture_slotevent).
    const ABBundle* FindBundle(std::string_view path) const;
    // Unloads every bundle with the objects made from it and forgets them.
    void Destroy();
    int count() const { return static_cast<int>(loadBundles.size()); }

    std::map<std::string, ABBundle, std::less<>> loadBundles;

  protected:
    void OnDestroy() override { Destroy(); }
};
