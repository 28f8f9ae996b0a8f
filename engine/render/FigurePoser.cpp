/*
 * Poses figures from keyed clips held in JSON text assets, one library for each animator
 * controller. PoseAll passes the enabled animators of active objects to Pose, which fetches the
 * controller's library, has Playing name the clip and how far through it is, and writes a sampled
 * key to each listed node. Libraries are parsed at first need and kept in the current world, with
 * failed lookups remembered as well. Parse guarantees that a stored key list is non-empty and
 * strictly rising, and Sample depends on both.
 */
#include "engine/render/FigurePoser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace engine::render {
namespace {

using json = nlohmann::json;

// The world's libraries by controller name, each read the first time a frame needs it; null when
// the controller has none.
struct Libraries {
    std::map<std::string, std::unique_ptr<FigurePoser::Library>, std::less<>> byController;
};

const FigurePoser::Library* LibraryOf(const std::string& controller) {
    auto& libraries = World::Current().Get<Libraries>().byController;
    if (auto it = libraries.find(controller); it != libraries.end()) return it->second.get();
    // The entry is made before anything is loaded, so each early return below leaves a null that
    // the next call finds at once instead of looking for the asset again every frame.
    std::unique_ptr<FigurePoser::Library>& slot = libraries[controller];
    const std::string name = controller + "_Pose";
    if (!Resources::IsAssetName(name)) return nullptr;
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) return nullptr;
    std::vector<std::string> problems;
    slot = std::make_unique<FigurePoser::Library>(FigurePoser::Parse(*text, problems));
    for (const std::string& problem : problems) Log::Error("[Render] {}: {}", name, problem);
    return slot.get();
}

// All or nothing: a key lacking one of its three members, or with a fraction outside 0 to 1, gives
// no key at all.
std::optional<FigurePoser::Key> ReadKey(const json& k) {
    if (!k.is_object()) return std::nullopt;
    auto at = k.find("at"), rotation = k.find("rotation"), position = k.find("position");
    float q[4], p[3];
    if (at == k.end() || rotation == k.end() || position == k.end() || !Json::Floats(*rotation, q, 4) ||
        !Json::Floats(*position, p, 3))
        return std::nullopt;
    std::optional<float> fraction = Json::Float(*at);
    if (!fraction || *fraction < 0.0f || *fraction > 1.0f) return std::nullopt;
    const Quaternion turn = Quaternion{q[0], q[1], q[2], q[3]}.normalized();
    return FigurePoser::Key{*fraction, turn, {p[0], p[1], p[2]}};
}

// The clip the layer's state plays and how far through it, from its public state.
bool Playing(const Animator& animator, const AnimatorController& graph, std::string_view& clip, float& at) {
    // During a transition the incoming state is used alone, so the pose switches to it at once and
    // is not blended with the outgoing one.
    const AnimatorStateInfo info = animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0)
                                                              : animator.GetCurrentAnimatorStateInfo(0);
    const int state = graph.FindState(info.fullPathHash, 0);
    if (state == AnimatorController::kNone) return false;
    const int slot = graph.states()[state].clipSlot;
    if (slot == AnimatorController::kNone) return false;
    clip = graph.clipSlots()[slot].name;
    const float t = info.normalizedTime;
    // A looping state wraps, so 2.25 gives 0.25; any other holds its end, so 1.3 gives 1.
    at = info.loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    return true;
}

}  // namespace

// Keeps whatever can be read. Only a document that is not an object, or a bad key, is reported; a
// missing or misshapen section just leaves its part of the library empty.
FigurePoser::Library FigurePoser::Parse(std::string_view text, std::vector<std::string>& problems) {
    Library library;
    std::string error;
    const json doc = Json::Parse(text, error);
    if (!doc.is_object()) {
        problems.push_back(fmt::format("not a JSON object ({})", error));
        return library;
    }
    if (auto nodes = doc.find("nodes"); nodes != doc.end() && nodes->is_array())
        for (const json& n : *nodes)
            if (n.is_string()) library.nodes.push_back(n.get<std::string>());
    auto clips = doc.find("clips");
    if (clips == doc.end() || !clips->is_object()) return library;
    for (const auto& [clip, nodes] : clips->items()) {
        if (!nodes.is_object()) continue;
        auto& posed = library.clips[clip];
        for (const auto& [node, list] : nodes.items()) {
            std::vector<Key> keys;
            for (const json& k : list.is_array() ? list : json::array()) {
                std::optional<Key> key = ReadKey(k);
                // Each key must come after the last one kept, or Sample would divide by a span of
                // zero. Of keys at 0, 0.5, 0.5 and 1 the third is dropped.
                if (!key || (!keys.empty() && key->at <= keys.back().at)) {
                    problems.push_back(
                        fmt::format("clip \"{}\", node \"{}\": a malformed or unordered key: {}", clip, node,
                                    Json::Excerpt(k)));
                    continue;
                }
                keys.push_back(*key);
            }
            // A node left without good keys is not stored, since Sample takes the front and back
            // of its list unchecked.
            if (!keys.empty()) posed.emplace(node, std::move(keys));
        }
    }
    return library;
}

FigurePoser::Key FigurePoser::Sample(const std::vector<Key>& keys, float at) {
    if (at <= keys.front().at) return keys.front();
    if (at >= keys.back().at) return keys.back();
    // Finds the first key past `at`. The two returns above ensure that it exists and has one
    // before it.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), at, [](float t, const Key& k) { return t < k.at; });
    const Key& b = *after;
    const Key& a = *(after - 1);
    // Share of the way from a to b: between keys at 0.2 and 0.6, 0.3 gives 0.25.
    const float f = (at - a.at) / (b.at - a.at);
    return {at, Quaternion::Slerp(a.rotation, b.rotation, f), Vector3::Lerp(a.position, b.position, f)};
}

void FigurePoser::Pose(Animator& animator) {
    const std::shared_ptr<const RuntimeAnimatorController>& controller = animator.runtimeAnimatorController();
    if (!controller || animator.layerCount() == 0) return;
    const AnimatorController& graph = controller->graph();
    const Library* library = LibraryOf(graph.name());
    if (!library) return;
    std::string_view clip;
    float at = 0.0f;
    // With no clip playing, or one the library lacks, this is the end iterator and the nodes all
    // take the default key below.
    const auto posed = Playing(animator, graph, clip, at) ? library->clips.find(clip) : library->clips.end();
    Transform* body = animator.transform();
    for (const std::string& path : library->nodes) {
        Transform* node = body->Find(path);
        if (!node) continue;
        const std::vector<Key>* keys = nullptr;
        if (posed != library->clips.end())
            if (auto it = posed->second.find(path); it != posed->second.end()) keys = &it->second;
        // A node the clip does not key is still written, with a default Key, so it does not stay
        // frozen in the pose of an earlier clip.
        const Key key = keys ? Sample(*keys, at) : Key{};
        node->SetLocalRotation(key.rotation);
        node->SetLocalPosition(key.position);
    }
}

// Figures that are inactive, or whose animator is disabled, are passed over and keep the
// transforms they have.
void FigurePoser::PoseAll() {
    for (GameObject* object : World::Objects()) {
        if (!object->activeInHierarchy()) continue;
        if (Animator* animator = object->GetComponent<Animator>(); animator && animator->enabled())
            Pose(*animator);
    }
}

}  // namespace engine::render
