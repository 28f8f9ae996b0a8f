#include "engine/physics/ColliderScene.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

using nlohmann::json;

// A JSON error with the reason, caught per entry.
struct EntryError {
    std::string reason;
};

Vector3 ReadVector(const json& entry, const char* key, Vector3 fallback) {
    if (!entry.contains(key)) return fallback;
    const json& v = entry[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw EntryError{std::string("\"") + key + "\" must be three numbers"};
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

void AddShape(GameObject& object, const json& entry) {
    if (entry.contains("plane")) {
        const json& plane = entry["plane"];
        auto* collider = object.AddComponent<PlaneCollider>();
        collider->SetCenter(ReadVector(plane, "center", {}));
        const json& size = plane.value("size", json::array({10, 10}));
        if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
            throw EntryError{"\"size\" of a plane must be two numbers"};
        collider->SetSize({size[0].get<float>(), size[1].get<float>()});
    } else if (entry.contains("box")) {
        auto* collider = object.AddComponent<BoxCollider>();
        collider->SetCenter(ReadVector(entry["box"], "center", {}));
        collider->SetSize(ReadVector(entry["box"], "size", {1, 1, 1}));
    } else if (entry.contains("mesh")) {
        const json& mesh = entry["mesh"];
        const json& flat = mesh.value("vertices", json::array());
        const json& indices = mesh.value("indices", json::array());
        if (!flat.is_array() || flat.size() % 3 != 0 || !indices.is_array() || indices.size() % 3 != 0)
            throw EntryError{"a mesh needs vertices in threes and indices in threes"};
        std::vector<Vector3> vertices;
        for (size_t i = 0; i < flat.size(); i += 3)
            vertices.push_back({flat[i].get<float>(), flat[i + 1].get<float>(), flat[i + 2].get<float>()});
        std::vector<int> triangles = indices.get<std::vector<int>>();
        for (int index : triangles) {
            if (index < 0 || index >= static_cast<int>(vertices.size()))
                throw EntryError{"index outside the vertices"};
        }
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

}  // namespace

GameObject* ColliderScene::Load(std::string_view assetName, const ObjectHook& hook) {
    auto text = Resources::LoadText(assetName);
    if (!text) {
        Log::Error("[Physics] collider scene {0} is missing", assetName);
        return nullptr;
    }
    return LoadText(assetName, *text, hook);
}

GameObject* ColliderScene::LoadText(std::string_view sourceName, std::string_view text,
                                    const ObjectHook& hook) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::Error("[Physics] {0}: not a collider scene (a JSON object with an \"objects\" list)",
                   sourceName);
        return nullptr;
    }
    const json& name = doc.value("name", json(std::string(sourceName)));
    GameObject* root =
        GameObject::Create(name.is_string() ? name.get<std::string>() : std::string(sourceName));
    const json& objects = doc["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        try {
            MakeEntry(*root, objects[i], hook);
        } catch (const EntryError& e) {
            Log::Error("[Physics] {0}: object {1} skipped: {2}", sourceName, i, e.reason);
        } catch (const json::exception& e) {
            Log::Error("[Physics] {0}: object {1} skipped: {2}", sourceName, i, e.what());
        }
    }
    return root;
}

}  // namespace engine
