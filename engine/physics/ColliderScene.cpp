/*
 * Builds a tree of collider objects from a JSON scene, or from a binary form of the same scene
 * parsed earlier. Text goes through ReadText into a Scene of plain Entry records, with no game
 * object touched; Build then walks the records and MakeEntry creates the objects. Preparse writes
 * a Scene with FormWriter and ReadForm reads it back with FormReader, both led by the same Fields
 * functions, so writer and reader agree on the order. Load tries the binary form first and falls
 * back to the text, whose parse it keeps per thread.
 */
#include "engine/physics/ColliderScene.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <vector>

#include "BuildPaths.h"
#include "engine/ContentStamp.h"
#include "engine/Files.h"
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

Vector3 ReadVector(const json& entry, const char* key, Vector3 fallback) {
    // Only a missing key takes the fallback; a key with a wrong value is an error. The test also
    // has to come first because operator[] on a const json must not be given a key that is absent.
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
    // Reads three numbers at a time without a bounds check, so the caller must have made sure that
    // the length is a multiple of three. In the error, i / 3 turns a position in the flat list
    // into a vertex number: 6 becomes vertex 2.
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
        // MeshCollider::SetMesh would silently drop a triangle with a bad index; here one bad
        // index fails the whole entry, with a reason for the log.
        if (!n || *n < 0 || static_cast<size_t>(*n) >= vertexCount)
            throw EntryError{fmt::format("index {} does not name one of the {} vertices",
                                         Json::Excerpt(index), vertexCount)};
        triangles.push_back(*n);
    }
    return triangles;
}

// The member itself, not the copy value() makes: a park's meshes are thousands of numbers.
const json& ListOrNone(const json& object, const char* key) {
    // Static because a reference to it is returned. The other result points into `object`, which
    // must therefore outlive its use.
    static const json kNone = json::array();
    auto found = object.find(key);
    return found != object.end() ? *found : kNone;
}

// What one entry of a scene describes, checked as far as it can be before it is built: the layers'
// names are known only then. An error is kept where it was found, so that building logs it at the
// same step and makes the same objects first.
struct Entry {
    // Stored as one byte in the pre-parsed form. FormReader takes Mesh as the highest valid value,
    // so a new shape has to go after it and move that limit, and a reordering changes what stored
    // bytes mean.
    enum class Shape : uint8_t { None, Plane, Box, Mesh };
    std::optional<std::string> before;  // found before the layer is looked up
    std::string layer;
    std::optional<std::string> after;  // found after it, before the object is made
    std::string name;
    Vector3 position, rotation, scale;
    ColliderScene::Properties properties;
    Shape shape = Shape::None;              // the collider added, even where the shape then fails
    std::optional<std::string> shapeError;  // the object is made, then dropped
    Vector3 center, size;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// Owns copies of all it holds, so neither the JSON document nor the bytes it was read from need to
// stay alive. `error` is reported only when isScene is false.
struct Scene {
    bool isScene = false;
    std::string error;
    std::optional<std::string> name;  // the asset's name where the text gives none
    // The count in the text, which can exceed entries.size() because Read stops at
    // Json::kMaxItems; Build compares it with that limit to log what was skipped.
    uint64_t objects = 0;
    std::vector<Entry> entries;
};

// Runs one step of reading and turns its failure into a stored reason. Fields the step had set
// before it threw keep their values, and exceptions of other types pass through.
template <typename F>
bool Caught(std::optional<std::string>& error, F&& step) {
    try {
        step();
        return true;
    } catch (const EntryError& e) {
        error = e.reason;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return false;
}

void ReadShape(Entry& e, const json& entry) {
    using Shape = Entry::Shape;
    // The first key found decides: an entry with both "plane" and "box" is a plane.
    if (entry.contains("plane")) {
        const json& plane = entry["plane"];
        // Set before anything that can throw, so that a plane with a bad size still counts as a
        // plane in MakeEntry. The box does the same.
        e.shape = Shape::Plane;
        e.center = ReadVector(plane, "center", {});
        float size[2] = {10, 10};
        if (plane.contains("size") && !Json::Floats(plane["size"], size, 2))
            throw EntryError{"\"size\" of a plane must be two finite numbers in float range"};
        // A plane's second number is its extent along z, yet it is kept in y, as
        // PlaneCollider::SetSize takes it.
        e.size = {size[0], size[1], 0};
    } else if (entry.contains("box")) {
        e.shape = Shape::Box;
        e.center = ReadVector(entry["box"], "center", {});
        e.size = ReadVector(entry["box"], "size", {1, 1, 1});
    } else if (entry.contains("mesh")) {
        const json& mesh = entry["mesh"];
        if (!mesh.is_object()) throw EntryError{"\"mesh\" must be an object"};
        const json& flat = ListOrNone(mesh, "vertices");
        const json& indices = ListOrNone(mesh, "indices");
        // Both lengths are settled here, before ReadVertices and ReadTriangles step through the
        // lists in threes. A missing list counts as empty and passes.
        if (!flat.is_array() || flat.size() % 3 != 0 || !indices.is_array() || indices.size() % 3 != 0)
            throw EntryError{"a mesh needs vertices in threes and indices in threes"};
        if (flat.size() / 3 > static_cast<size_t>(Json::kMaxItems) ||
            indices.size() / 3 > static_cast<size_t>(Json::kMaxItems))
            throw EntryError{fmt::format("a mesh has more than {} vertices or triangles", Json::kMaxItems)};
        e.vertices = ReadVertices(flat);
        e.triangles = ReadTriangles(indices, e.vertices.size());
        // Set last, unlike for the plane and the box: a mesh that fails stays None and no collider
        // is added for it.
        e.shape = Shape::Mesh;
    } else {
        throw EntryError{"no plane, box or mesh"};
    }
}

ColliderScene::Properties ReadProperties(const json& entry) {
    ColliderScene::Properties properties;
    if (!entry.contains("properties")) return properties;
    if (!entry["properties"].is_object()) throw EntryError{"\"properties\" must be an object"};
    // A string is taken without its quotes; other values become their JSON text, so 3 gives "3"
    // and true gives "true".
    for (const auto& [key, value] : entry["properties"].items())
        properties[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return properties;
}

// Reads an entry in the order in which MakeEntry reports errors: what comes before the layer
// lookup, what comes after it, then the shape. A failure in the first two steps ends the reading.
// An Entry comes back in either case, so positions in the list match those in the text.
Entry ReadEntry(const json& entry) {
    Entry e;
    if (!Caught(e.before, [&] {
            if (!entry.is_object()) throw EntryError{"an entry must be an object"};
            // value() gives "Default" only when the key is missing; a layer that is not a string
            // throws, and that ends up in `before`.
            e.layer = entry.value("layer", std::string("Default"));
        }))
        return e;
    if (!Caught(e.after, [&] {
            e.properties = ReadProperties(entry);
            e.position = ReadVector(entry, "position", {});
            e.rotation = ReadVector(entry, "rotation", {});
            e.scale = ReadVector(entry, "scale", {1, 1, 1});
            e.name = entry.value("name", std::string("Collider"));
        }))
        return e;
    // The result is not needed: the reason is in shapeError, and MakeEntry acts on it.
    Caught(e.shapeError, [&] { ReadShape(e, entry); });
    return e;
}

Scene Read(const json& doc, std::string error) {
    Scene scene;
    scene.error = std::move(error);
    // doc.end() stands for "not found" when the document is no object, so the next line covers
    // both cases with one test.
    const auto objects = doc.is_object() ? doc.find("objects") : doc.end();
    if (objects == doc.end() || !objects->is_array()) return scene;
    scene.isScene = true;
    if (const auto name = doc.find("name"); name != doc.end() && name->is_string())
        scene.name = name->get<std::string>();
    scene.objects = objects->size();
    for (size_t i = 0; i < objects->size() && i < static_cast<size_t>(Json::kMaxItems); ++i)
        scene.entries.push_back(ReadEntry((*objects)[i]));
    return scene;
}

// Makes one object under `root`, or throws EntryError with nothing left behind by a failed entry.
// The stored errors are thrown around the layer lookup in their order, so an entry with an unknown
// layer and a bad position reports the layer.
void MakeEntry(GameObject& root, const Entry& e, const ColliderScene::ObjectHook& hook) {
    using Shape = Entry::Shape;
    if (e.before) throw EntryError{*e.before};
    int layer = LayerMask::NameToLayer(e.layer);
    if (layer < 0) throw EntryError{"unknown layer \"" + e.layer + "\""};
    if (e.after) throw EntryError{*e.after};
    GameObject* object = GameObject::Create(e.name, root.transform());
    object->SetLayer(layer);
    object->transform()->SetLocalPosition(e.position);
    object->transform()->SetLocalEulerAngles(e.rotation);
    object->transform()->SetLocalScale(e.scale);
    if (e.shape == Shape::Plane) {
        auto* collider = object->AddComponent<PlaneCollider>();
        // The comma puts both setters under the one condition; with a shape error the collider
        // keeps its defaults until the object is destroyed below.
        if (!e.shapeError) collider->SetCenter(e.center), collider->SetSize({e.size.x, e.size.y});
    } else if (e.shape == Shape::Box) {
        auto* collider = object->AddComponent<BoxCollider>();
        if (!e.shapeError) collider->SetCenter(e.center), collider->SetSize(e.size);
    } else if (e.shape == Shape::Mesh && !e.shapeError) {
        object->AddComponent<MeshCollider>()->SetMesh(e.vertices, e.triangles);
    }
    if (e.shapeError) {
        // The object already hangs under `root`, so it has to be removed before the error leaves.
        GameObject::DestroyImmediate(object);
        throw EntryError{*e.shapeError};
    }
    // Runs last, when the object has its layer, transform and collider.
    if (hook) hook(*object, e.properties);
}

// Returns null only when the text was no collider scene. A bad entry costs just itself, so the
// root comes back even if it has no children.
GameObject* Build(std::string_view sourceName, const Scene& scene, const ColliderScene::ObjectHook& hook) {
    if (!scene.isScene) {
        Log::Error("[Physics] {0}: not a collider scene (a JSON object with an \"objects\" list){1}",
                   sourceName, scene.error.empty() ? "" : " (" + scene.error + ")");
        return nullptr;
    }
    GameObject* root = GameObject::Create(scene.name ? *scene.name : std::string(sourceName));
    if (scene.objects > static_cast<size_t>(Json::kMaxItems))
        Log::Error("[Physics] {0}: {1} objects, more than {2}; the rest is skipped", sourceName,
                   scene.objects, Json::kMaxItems);
    for (size_t i = 0; i < scene.entries.size(); ++i) {
        try {
            MakeEntry(*root, scene.entries[i], hook);
        } catch (const EntryError& e) {
            // `i` is also the entry's place in the text's "objects" list, so the message points to
            // the right one.
            Log::Error("[Physics] {0}: object {1} skipped: {2}", sourceName, i, e.reason);
        } catch (const json::exception& e) {
            Log::Error("[Physics] {0}: object {1} skipped: {2}", sourceName, i, e.what());
        }
    }
    return root;
}

// The layout of a scene's pre-parsed form; the digit moves on with every change of it.
constexpr std::string_view kForm = "BBCOLS2\n";

// One function per record for writing and reading.
template <typename IO, typename E>
requires std::is_same_v<std::remove_const_t<E>, Entry>
void Fields(IO& io, E& e) {
    // This order is the byte layout. Adding, removing or moving a field here changes writer and
    // reader together, but forms already written still have the old layout, so kForm must change
    // too.
    io(e.before), io(e.layer), io(e.after), io(e.name), io(e.position), io(e.rotation), io(e.scale);
    io(e.properties), io(e.shape), io(e.shapeError), io(e.center), io(e.size), io(e.vertices),
        io(e.triangles);
}
// E and S are const for the writer and plain for the reader; the constraint on each overload keeps
// Entry and Scene apart.
template <typename IO, typename S>
requires std::is_same_v<std::remove_const_t<S>, Scene>
void Fields(IO& io, S& scene) {
    io(scene.isScene), io(scene.error), io(scene.name), io(scene.objects), io(scene.entries);
}

// Appends values to `bytes`, choosing by type at compile time. Numbers go in as they lie in
// memory, in the machine's own byte order. Whatever varies in length has its count in front as a
// uint64_t: "box" takes 8 + 3 = 11 bytes.
struct FormWriter {
    std::string bytes;
    template <typename T>
    void operator()(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            (*this)(uint64_t{value.size()});
            bytes += value;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            (*this)(value.has_value());
            // An absent string is the flag alone, while a present but empty one is the flag and a
            // count of zero, so the two stay distinct on reading.
            if (value) (*this)(*value);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            (*this)(value.x), (*this)(value.y), (*this)(value.z);
        } else if constexpr (std::is_same_v<T, std::vector<Vector3>> || std::is_same_v<T, std::vector<int>>) {
            (*this)(uint64_t{value.size()});
            // The elements are copied as one block, so their type must stay free of pointers and
            // keep the size the reader assumes.
            bytes.append(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(value[0]));
        } else if constexpr (std::is_same_v<T, ColliderScene::Properties>) {
            (*this)(uint64_t{value.size()});
            for (const auto& [key, text] : value) (*this)(key), (*this)(text);
        } else if constexpr (std::is_same_v<T, std::vector<Entry>>) {
            (*this)(uint64_t{value.size()});
            for (const Entry& e : value) Fields(*this, e);
        } else {
            Fields(*this, value);
        }
    }
};

// Every read checks what is left first; once one fails the rest read nothing.
struct FormReader {
    std::string_view bytes;
    bool ok = true;

    // On success `at` points into the viewed bytes, not to a copy, and the view moves past them.
    // On failure `at` and the view stay as they were.
    bool Take(size_t n, const char*& at) {
        // Once `ok` is false it stays false, which is why callers can read many fields and test it
        // once at the end.
        ok = ok && n <= bytes.size();
        if (!ok) return false;
        at = bytes.data();
        bytes.remove_prefix(n);
        return true;
    }
    // A count of items is never more than the bytes left, each item taking one at least.
    bool Count(uint64_t& n) {
        (*this)(n);
        // Keeps a damaged count from causing a huge allocation: a count of 1000 with 40 bytes left
        // fails before anything is resized.
        ok = ok && n <= bytes.size();
        return ok;
    }
    template <typename T>
    void operator()(T& value) {
        const char* at = nullptr;
        if constexpr (std::is_same_v<T, bool>) {
            // Read as a number first, because a bool whose memory holds anything but 0 or 1 is
            // undefined behaviour. A byte of 2 fails the read.
            uint8_t raw = 0;
            (*this)(raw);
            ok = ok && raw <= 1;
            value = raw == 1;
        } else if constexpr (std::is_same_v<T, Entry::Shape>) {
            uint8_t raw = 0;
            (*this)(raw);
            ok = ok && raw <= static_cast<uint8_t>(Entry::Shape::Mesh);
            value = static_cast<Entry::Shape>(raw);
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (Take(sizeof value, at)) std::memcpy(&value, at, sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (uint64_t n = 0; Count(n) && Take(n, at)) value.assign(at, n);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            bool has = false;
            (*this)(has);
            if (has) (*this)(value.emplace());
        } else if constexpr (std::is_same_v<T, Vector3>) {
            (*this)(value.x), (*this)(value.y), (*this)(value.z);
        } else if constexpr (std::is_same_v<T, std::vector<Vector3>> || std::is_same_v<T, std::vector<int>>) {
            uint64_t n = 0;
            // Count allows one byte per item; this limit uses the real item size. With 100 bytes
            // left, at most 25 four-byte ints pass. Dividing the bytes instead of multiplying n
            // means the test cannot overflow, and after it the product cannot either.
            if (!Count(n) || n > bytes.size() / sizeof(value[0]) || !Take(n * sizeof(value[0]), at)) return;
            value.resize(n);
            // data() of an empty vector may be null, which memcpy must not be given even for zero
            // bytes.
            if (n > 0) std::memcpy(value.data(), at, n * sizeof(value[0]));
        } else if constexpr (std::is_same_v<T, ColliderScene::Properties>) {
            uint64_t n = 0;
            if (!Count(n)) return;
            // Testing `ok` ends the loop at the first failure instead of running through the rest
            // of a wrong count.
            for (uint64_t i = 0; i < n && ok; ++i) {
                std::string key, text;
                (*this)(key), (*this)(text);
                value.emplace(std::move(key), std::move(text));
            }
        } else if constexpr (std::is_same_v<T, std::vector<Entry>>) {
            uint64_t n = 0;
            if (!Count(n)) return;
            value.resize(n);
            for (Entry& e : value) Fields(*this, e);
        } else {
            Fields(*this, value);
        }
    }
};

// A form damaged so that a mesh names a vertex it lacks is declined, not built.
bool Sound(const Scene& scene) {
    // The text path makes these checks in ReadShape and ReadTriangles, which a form read from
    // bytes never passes through.
    for (const Entry& e : scene.entries) {
        for (int index : e.triangles)
            if (index < 0 || static_cast<size_t>(index) >= e.vertices.size()) return false;
        if (e.triangles.size() % 3 != 0) return false;
    }
    return true;
}

std::optional<Scene> ReadForm(std::string_view form) {
    // The form is the 8 bytes of kForm, an 8-byte checksum and then the payload, which starts at
    // byte 16. The checksum covers the payload alone.
    const size_t head = kForm.size() + sizeof(uint64_t);
    if (form.size() < head || form.substr(0, kForm.size()) != kForm) return std::nullopt;
    uint64_t checksum = 0;
    // Copied out rather than read through a pointer, since the view may start at an address not
    // aligned for a uint64_t.
    std::memcpy(&checksum, form.data() + kForm.size(), sizeof checksum);
    FormReader in{form.substr(head)};
    if (FormChecksum(in.bytes) != checksum) return std::nullopt;
    Scene scene;
    in(scene);
    // Bytes left over count as damage too: the payload has to end exactly where the last field
    // does.
    if (!in.ok || !in.bytes.empty() || !Sound(scene)) return std::nullopt;
    return scene;
}

Scene ReadText(std::string_view text) {
    std::string error;
    const json doc = Json::Parse(text, error);
    return Read(doc, std::move(error));
}

}  // namespace

GameObject* ColliderScene::Load(std::string_view assetName, const ObjectHook& hook) {
    // The form the build wrote is taken while the text's file is as the build read it; a text laid
    // over by a content pack has none.
    if (!Resources::IsOverridden(assetName)) {
        const std::optional<std::filesystem::path> file = Resources::FindFile(assetName);
        const std::optional<ContentStamp> source = file ? ContentStamp::Of(*file) : std::nullopt;
        const std::optional<MappedFile> mapped =
            source ? MappedFile::Open(PreparsedPathOf(assetName), true) : std::nullopt;
        std::string_view form = mapped ? mapped->bytes() : std::string_view();
        // Preparse writes no stamp, so the file carries one in front of the form. Take has to come
        // first, moving `form` past the stamp to where ReadForm expects kForm.
        if (mapped && ContentStamp::Take(form) == source) {
            // A form that is declined is no error: control falls through and the text is loaded
            // instead.
            if (std::optional<Scene> scene = ReadForm(form)) return Build(assetName, *scene, hook);
        }
    }
    auto text = Resources::LoadText(assetName);
    if (!text) {
        Log::Error("[Physics] collider scene {0} is missing", assetName);
        return nullptr;
    }
    // Every match builds its park again: the parse is kept while the asset's text stays the same.
    struct Parsed {
        std::string text;
        Scene scene;
    };
    // One cache per thread, so no lock is needed, at the price of a parse in each thread that
    // loads the asset. std::less<> lets find() take the string_view without building a string.
    thread_local std::map<std::string, Parsed, std::less<>> parsed;
    auto it = parsed.find(assetName);
    // The whole text is compared, so an asset whose content changed under the same name is parsed
    // again and replaces its old entry.
    if (it == parsed.end() || it->second.text != *text) {
        // Must come before the text is moved into the cache on the next statement.
        Scene scene = ReadText(*text);
        it =
            parsed.insert_or_assign(std::string(assetName), Parsed{std::move(*text), std::move(scene)}).first;
    }
    // Map entries do not move when others are added, so the scene passed here stays valid even if
    // the hook loads a different asset on this thread.
    return Build(assetName, it->second.scene, hook);
}

GameObject* ColliderScene::LoadText(std::string_view sourceName, std::string_view text,
                                    const ObjectHook& hook) {
    // Parses on each call, without the cache. `sourceName` appears in the log and names the root
    // when the text gives no name.
    return Build(sourceName, ReadText(text), hook);
}

// Text that is no scene gets a form as well, holding isScene as false and the reason, so loading
// it logs the same error as the text would.
std::string ColliderScene::Preparse(std::string_view text) {
    FormWriter payload;
    // The payload is written first because its checksum stands in front of it.
    payload(ReadText(text));
    FormWriter form;
    form.bytes = kForm;
    form(FormChecksum(payload.bytes));
    return form.bytes + payload.bytes;
}

std::filesystem::path ColliderScene::PreparsedPathOf(std::string_view assetName) {
    std::filesystem::path path = BASEBALL_PREPARSED_DIR;
    // The suffix is added to the full asset name, so "a.json" becomes "a.json.cols", and a slash
    // in the name leads into a subfolder.
    path /= std::string(assetName) + ".cols";
    return path;
}

}  // namespace engine
