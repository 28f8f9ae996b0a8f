#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"

// A text asset: its full asset name and its bytes as stored.
struct TextAsset {
    std::string name;
    std::string text;
};

// Loads assets by folder and name ("{0}/{1}") and remembers what it has loaded until UnLoadResc.
// Lookup order: the assets already loaded, then (in patch mode) the content packs, then the
// assets built into the game.
class AssetLoader {
  public:
    // The text asset "path/name", or null when it exists nowhere.
    static std::shared_ptr<const TextAsset> LoadAsset(std::string_view path, std::string_view name);
    // The template object "path/name" (an object tree that never wakes; clone it to use it), or
    // null (logged) when it exists nowhere.
    static engine::GameObject* LoadObject(std::string_view path, std::string_view name);
    // Forgets every loaded asset; the next load reads it again.
    static void UnLoadResc();

  private:
    static std::shared_ptr<const TextAsset> LoadFromBundle(const std::string& assetName);
    static std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>>& loaded();
};
