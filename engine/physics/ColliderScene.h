#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Builds static colliders from a JSON content asset:
//
//   { "name": "Stadium",
//     "objects": [
//       { "name": "Wall", "layer": "VisCollision",
//         "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],     (all optional)
//         "plane": { "center": [x, y, z], "size": [w, l] }                           (one shape of three)
//         "box":   { "center": [x, y, z], "size": [x, y, z] }
//         "mesh":  { "vertices": [x0, y0, z0, x1, ...], "indices": [i0, i1, i2, ...] },
//         "properties": { "key": "value", ... } } ] }                                (optional)
//
// Each entry becomes a child of one root object named by "name". A malformed entry (unknown
// layer, no shape, bad numbers, a mesh past Json::kMaxItems vertices or triangles) is logged with
// the asset name and its index and skipped; objects past Json::kMaxItems are skipped too.
class ColliderScene {
  public:
    using Properties = std::map<std::string, std::string, std::less<>>;
    // Called for every object made, with its "properties"; the game adds its own components here.
    using ObjectHook = std::function<void(GameObject& object, const Properties& properties)>;

    // The root object, or null when the asset is missing or is not such a description.
    static GameObject* Load(std::string_view assetName, const ObjectHook& hook = {});
    static GameObject* LoadText(std::string_view sourceName, std::string_view json,
                                const ObjectHook& hook = {});

    // The form of a scene's text the build writes ahead of start-up, read in place of the text while
    // the text's file is as the build read it. A form damaged or of another layout is passed over.
    static std::string Preparse(std::string_view text);
    static std::filesystem::path PreparsedPathOf(std::string_view assetName);
};

}  // namespace engine
