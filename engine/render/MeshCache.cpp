/*
 * Turns mesh assets and two built-in shapes into vertex arrays on the GPU and keeps them by name.
 * Find, Disc and Sky each drop another world's meshes first, then look in the map, and only on a
 * miss build interleaved floats for Put to measure and upload. They need the cache's own context
 * current, since even a lookup may delete GL objects. A returned pointer holds until the first
 * call made in another world.
 */
#include "engine/render/MeshCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Vector3.h"
#include "engine/World.h"

namespace engine::render {
namespace {

// A missing key or one that is no array gives an empty list, and entries that are not numbers are
// skipped, so the callers' length checks are what notices a gap.
std::vector<float> Numbers(const nlohmann::json& doc, const char* key) {
    std::vector<float> out;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return out;
    out.reserve(it->size());
    for (const nlohmann::json& v : *it)
        if (v.is_number()) out.push_back(v.get<float>());
    return out;
}

// The interleaved flat-shaded vertices, or a sentence saying what is wrong.
std::string Flatten(const nlohmann::json& doc, std::vector<float>& out) {
    if (!doc.is_object()) return "not a JSON object";
    const std::vector<float> positions = Numbers(doc, "vertices");
    const std::vector<float> colours = Numbers(doc, "colors");
    const std::vector<float> indices = Numbers(doc, "triangles");
    if (positions.size() % 3 != 0) return "vertices not in threes";
    if (indices.size() % 3 != 0 || indices.empty()) return "no triangles, or triangles not in threes";
    const size_t count = positions.size() / 3;
    if (!colours.empty() && colours.size() != count * 3) return "not one colour a vertex";
    // Checked before any vertex is fetched, because the lookup below indexes the positions
    // unchecked.
    for (float i : indices)
        if (i < 0 || i >= static_cast<float>(count)) return "a triangle names a vertex that is not there";
    auto at = [&](size_t i) { return Vector3{positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]}; };
    // Vertices are not shared between triangles, since each corner carries its face's normal: two
    // triangles make 6 vertices, or 60 floats, even when they have an edge in common.
    out.reserve(indices.size() * 10);
    for (size_t t = 0; t < indices.size(); t += 3) {
        const size_t k[3] = {static_cast<size_t>(indices[t]), static_cast<size_t>(indices[t + 1]),
                             static_cast<size_t>(indices[t + 2])};
        const Vector3 n = Vector3::Cross(at(k[1]) - at(k[0]), at(k[2]) - at(k[0])).normalized();
        for (size_t i : k) {
            const Vector3 p = at(i);
            out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
            if (colours.empty())
                out.insert(out.end(), {1.0f, 1.0f, 1.0f, 1.0f});
            else
                out.insert(out.end(), {colours[i * 3], colours[i * 3 + 1], colours[i * 3 + 2], 1.0f});
        }
    }
    return {};
}

// Tells one world from the next, even where a new one takes the old one's place in memory.
struct WorldStamp {
    // The first stamp is 1, so it never equals the 0 a new cache starts with.
    std::uint64_t id = ++last;
    static inline std::atomic<std::uint64_t> last = 0;
};

}  // namespace

void MeshCache::ForgetOtherWorlds() {
    const std::uint64_t world = World::Current().Get<WorldStamp>().id;
    if (world == world_) return;
    for (auto& [name, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.buffer);
    }
    meshes_.clear();
    world_ = world;
}

const MeshCache::Gpu* MeshCache::Find(std::string_view name) {
    ForgetOtherWorlds();
    // A mesh that failed is kept with a count of 0, so asking again gives null without another
    // load or warning.
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second.count ? &it->second : nullptr;
    std::vector<float> interleaved;
    std::string fault = "no such asset";
    if (std::optional<std::string> text = Resources::LoadText(name))
        fault = Flatten(nlohmann::json::parse(*text, nullptr, false), interleaved);
    if (!fault.empty()) {
        Log::Warning("[MeshCache] the mesh \"{}\" is not drawn: {}", name, fault);
        meshes_.emplace(std::string(name), Gpu{});
        return nullptr;
    }
    return Put(std::string(name), interleaved);
}

const MeshCache::Gpu* MeshCache::Disc() {
    ForgetOtherWorlds();
    // Named so no asset name can be: a name with a space is no asset's.
    static const std::string kName = "disc of the renderer";
    if (auto it = meshes_.find(kName); it != meshes_.end()) return &it->second;
    constexpr int kSlices = 24;
    std::vector<float> interleaved;
    for (int i = 0; i < kSlices; ++i) {
        // Each of the 24 slices spans 15 degrees and adds one triangle from the centre, 72
        // vertices in all.
        const float a0 = 6.2831853f * static_cast<float>(i) / kSlices,
                    a1 = 6.2831853f * static_cast<float>(i + 1) / kSlices;
        for (Vector3 p :
             {Vector3{}, Vector3{std::sin(a1), 0, std::cos(a1)}, Vector3{std::sin(a0), 0, std::cos(a0)}})
            interleaved.insert(interleaved.end(), {p.x, p.y, p.z, 0, 1, 0, 1, 1, 1, 1});
    }
    return Put(kName, interleaved);
}

const MeshCache::Gpu* MeshCache::Sky() {
    ForgetOtherWorlds();
    static const std::string kName = "sky of the renderer";
    if (auto it = meshes_.find(kName); it != meshes_.end()) return &it->second;
    // Just inside the far plane at 1: with GL's default depth range it lands at 0.99995, in front
    // of the 1.0 a default depth clear leaves.
    constexpr float kFar = 0.9999f;
    const float haze[] = {0.80f, 0.87f, 0.95f}, zenith[] = {0.33f, 0.52f, 0.84f};
    constexpr float kCorners[][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    std::vector<float> interleaved;
    for (const auto& [x, y] : kCorners) {
        // Only the corners have colours; the shading between bottom and top comes from
        // interpolation across the two triangles.
        const float* c = y < 0 ? haze : zenith;
        interleaved.insert(interleaved.end(), {x, y, kFar, 0, 0, 1, c[0], c[1], c[2], 1});
    }
    return Put(kName, interleaved);
}

void MeshCache::BindLayout() {
    // A vertex takes 40 bytes: position at byte 0, normal at 12, colour at 24. Flatten, Disc and
    // Sky must write this same order.
    const GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
}

const MeshCache::Gpu* MeshCache::Put(const std::string& name, const std::vector<float>& interleaved) {
    Gpu gpu;
    gpu.count = static_cast<GLsizei>(interleaved.size() / 10);
    auto at = [&interleaved](size_t v) {
        return Vector3{interleaved[v * 10], interleaved[v * 10 + 1], interleaved[v * 10 + 2]};
    };
    // The centre is the middle of the bounding box and the radius reaches the farthest vertex from
    // it. Corners (0,0,0), (2,0,0) and (0,2,0) give centre (1,1,0) and radius about 1.41.
    if (gpu.count > 0) {
        Vector3 low = at(0), high = at(0);
        for (size_t v = 1; v < static_cast<size_t>(gpu.count); ++v) {
            low = Vector3::Min(low, at(v));
            high = Vector3::Max(high, at(v));
        }
        gpu.centre = (low + high) * 0.5f;
        for (size_t v = 0; v < static_cast<size_t>(gpu.count); ++v)
            gpu.radius = std::max(gpu.radius, (at(v) - gpu.centre).magnitude());
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.buffer);
    // The vertex array is bound first so that it records the layout, and the buffer before
    // BindLayout, because each attribute pointer takes the buffer bound at that moment.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    BindLayout();
    glBindVertexArray(0);
    // Map entries stay where they are as others are added, so this address can be handed out.
    Gpu& kept = meshes_[name] = gpu;
    return kept.count ? &kept : nullptr;
}

}  // namespace engine::render
