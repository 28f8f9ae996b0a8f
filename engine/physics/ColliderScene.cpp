#include "engine/physics/ColliderScene.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

using nlohmann::json;

// A JSON error with the reason, caught per entry.
struct EntryError {
    std::string reason;
};

struct ParsedScene {
    std::optional<std::string> text;
    std::string error;
    json doc;
};

Vector3 ReadVector(const json& entry, const char* key, Vector3 fallback) {
    if (!entry.contains(key)) return fallback;
    float v[3];
    if (!Json::Floats(entry[key], v, 3))
        throw EntryError{std::string("\"") + key + "\" must be three finite numbers in float range"};
    return {v[0], v[1], v[2]};
}

// The mesh's vertices, each three finite numbers.
std::vector<Vector3> ReadVertices(const json& flat) {
    std::vector<Vector3> vertices;
    vertices.reserve(flat.size() / 3);
    for (size_t i = 0; i < flat.size(); i += 3) {
        std::optional<float> x = Json::Float(flat[i]), y = Json::Float(flat[i + 1]),
                             z = Json::Float(flat[i + 2]);
        if (!x || !y || !z)
            throw EntryError{fmt::format("vertex {} is not three finite numbers in float range", i / 3)};
        vertices.push_back({*x, *y, *z});
    }
    return vertices;
}

// The mesh's triangles, each index an integer naming one of the vertices.
std::vector<int> ReadTriangles(const json& indices, size_t vertexCount) {
    std::vector<int> triangles;
    triangles.reserve(indices.size());
    for (const json& index : indices) {
        std::optional<int> n = Json::Int(index);
        if (!n || *n < 0 || static_cast<size_t>(*n) >= vertexCount)
            throw EntryError{fmt::format("index {} does not name one of the {} vertices",
                                         Json::Excerpt(index), vertexCount)};
        triangles.push_back(*n);
    }
    return triangles;
}

// The member itself, not the copy value() makes: a park's meshes are thousands of numbers.
const json& ListOrNone(const json& object, const char* key) {
    static const json kNone = json::array();
    auto found = object.find(key);
    return found != object.end() ? *found : kNone;
}

void AddShape(GameObject& object, const json& entry) {
    if (entry.contains("plane")) {
        const json& plane = entry["plane"];
        auto* collider = object.AddComponent<PlaneCollider>();
        collider->SetCenter(ReadVector(plane, "center", {}));
        float size[2] = {10, 10};
        if (plane.contains("size") && !Json::Floats(plane["size"], size, 2))
            throw EntryError{"\"size\" of a plane must be two finite numbers in float range"};
        collider->SetSize({size[0], size[1]});
    } else if (entry.contains("box")) {
        auto* collider = object.AddComponent<BoxCollider>();
        collider->SetCenter(ReadVector(entry["box"], "center", {}));
        collider->SetSize(ReadVector(entry["box"], "size", {1, 1, 1}));
    } else if (entry.contains("mesh")) {
        const json& mesh = entry["mesh"];
        if (!mesh.is_object()) throw EntryError{"\"mesh\" must be an object"};
        const json& flat = ListOrNone(mesh, "vertices");
        const json& indices = ListOrNone(mesh, "indices");
        if (!flat.is_array() || flat.size() % 3 != 0 || !indices.is_array() || indices.size() % 3 != 0)
            throw EntryError{"a mesh needs vertices in threes and indices in threes"};
        if (flat.size() / 3 > static_cast<size_t>(Json::kMaxItems) ||
            indices.size() / 3 > static_cast<size_t>(Json::kMaxItems))
            throw EntryError{fmt::format("a mesh has more than {} vertices or triangles", Json::kMaxItems)};
        std::vector<Vector3> vertices = ReadVertices(flat);
        std::vector<int> triangles = ReadTriangles(indices, vertices.size());
        object.AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(triangles));
    } else {
        throw EntryError{"no plane, box or mesh"};
    }
}

ColliderScene::Properties ReadProperties(const json& entry) {
    ColliderScene::Properties properties;
    if (!entry.contains("properties")) return properties;
    if (!entry["properties"].is_object()) throw EntryError{"\"properties\" must be an object"};
    for (const auto& [key, value] : entry["properties"].items())
        properties[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return properties;
}

void MakeEntry(GameObject& root, const json& entry, const ColliderScene::ObjectHook& hook) {
    if (!entry.is_object()) throw EntryError{"an entry must be an object"};
    std::string layerName = entry.value("layer", std::string("Default"));
    int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) throw EntryError{"unknown layer \"" + layerName + "\""};
    ColliderScene::Properties properties = ReadProperties(entry);
    Vector3 position = ReadVector(entry, "position", {});
    Vector3 rotation = ReadVector(entry, "rotation", {});
    Vector3 scale = ReadVector(entry, "scale", {1, 1, 1});
    GameObject* object = GameObject::Create(entry.value("name", std::string("Collider")), root.transform());
    object->SetLayer(layer);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles(rotation);
    object->transform()->SetLocalScale(scale);
    try {
        AddShape(*object, entry);
    } catch (...) {
        GameObject::DestroyImmediate(object);
        throw;
    }
    if (hook) hook(*object, properties);
}

GameObject* Build(std::string_view sourceName, const json& doc, const std::string& error,
                  const ColliderScene::ObjectHook& hook) {
    const auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (objects == doc.end() || !objects->is_array()) {
        Log::Error("[Physics] {0}: not a collider scene (a JSON object with an \"objects\" list){1}",
                   sourceName, error.empty() ? "" : " (" + error + ")");
        return nullptr;
    }
    const json& name = doc.value("name", json(std::string(sourceName)));
    GameObject* root =
        GameObject::Create(name.is_string() ? name.get<std::string>() : std::string(sourceName));
    if (objects->size() > static_cast<size_t>(Json::kMaxItems))
        Log::Error("[Physics] {0}: {1} objects, more than {2}; the rest is skipped", sourceName,
                   objects->size(), Json::kMaxItems);
    for (size_t i = 0; i < objects->size() && i < static_cast<size_t>(Json::kMaxItems); ++i) {
        try {
            MakeEntry(*root, (*objects)[i], hook);
        } catch (const EntryError& e) {
            Log::Error("[Physics] {0}: object {1} skipped: {2}", sourceName, i, e.reason);
        } catch (const json::exception& e) {
            Log::Error("[Physics] {0}: object {1} skipped: {2}", sourceName, i, e.what());
        }
    }
    return root;
}

}  // namespace

GameObject* ColliderScene::Load(std::string_view assetName, const ObjectHook& hook) {
    auto text = Resources::LoadText(assetName);
    if (!text) {
        Log::Error("[Physics] collider scene {0} is missing", assetName);
        return nullptr;
    }
    // Every match builds its park again: the parse is kept while the asset's text stays the same.
    thread_local std::map<std::string, ParsedScene, std::less<>> parsed;
    auto it = parsed.find(assetName);
    if (it == parsed.end()) it = parsed.emplace(std::string(assetName), ParsedScene{}).first;
    ParsedScene& scene = it->second;
    if (scene.text != text) {
        scene.error.clear();
        scene.doc = Json::Parse(*text, scene.error);
        scene.text = std::move(text);
    }
    return Build(assetName, scene.doc, scene.error, hook);
}

GameObject* ColliderScene::LoadText(std::string_view sourceName, std::string_view text,
                                    const ObjectHook& hook) {
    std::string error;
    const json doc = Json::Parse(text, error);
    return Build(sourceName, doc, error, hook);
}

}  // namespace engine
