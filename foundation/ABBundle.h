#pragma once
#include <memory>
#include <string>

#include "engine/AssetBundle.h"

// A loaded bundle under its registered name.
class ABBundle {
  public:
    ABBundle(std::string name, std::shared_ptr<engine::AssetBundle> bundle)
        : name(std::move(name)), bundle(std::move(bundle)) {}

    const std::shared_ptr<engine::AssetBundle>& get() const { return bundle; }
    // Unloads the bundle with every object made from it.
    void UnLoad() {
        if (bundle) bundle->Unload(true);
    }

    std::string name;
    std::shared_ptr<engine::AssetBundle> bundle;
};
