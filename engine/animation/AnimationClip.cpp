/*
 * Turns a JSON record into a clip whose events and root keys are in time order, and answers timing
 * questions about it. Load looks in the shared cache, then parses the asset's text and hands the
 * record to FromJson, which settles the length first because events are checked against it. The
 * list readers skip a bad entry and add a line to `problems`, so one mistake does not cost the
 * whole clip. RootAt, AddEvent and the event walk rely on the order the readers set up.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A number beyond float's range or not finite counts as absent.
float Number(const json& record, const char* key, float fallback) {
    auto it = record.find(key);
    return it != record.end() ? Json::Float(*it).value_or(fallback) : fallback;
}

bool ReadVector(const json& j, Vector3& out) {
    float v[3];
    if (!Json::Floats(j, v, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Events or root keys past the limit are not read.
bool TooMany(const std::string& clip, const json& list, const char* what,
             std::vector<std::string>& problems) {
    if (list.size() <= static_cast<std::size_t>(Json::kMaxItems)) return false;
    problems.push_back(fmt::format("clip \"{}\": {} {}, more than {}; none is read", clip, list.size(), what,
                                   Json::kMaxItems));
    return true;
}

// A missing, non-list or overlong `events` gives an empty list; the missing one adds no problem.
std::vector<AnimationEvent> ReadEvents(const std::string& clip, const json& record, float length,
                                       std::vector<std::string>& problems) {
    std::vector<AnimationEvent> events;
    auto it = record.find("events");
    if (it == record.end()) return events;
    if (!it->is_array()) {
        problems.push_back(fmt::format("clip \"{}\": \"events\" is not a list", clip));
        return events;
    }
    if (TooMany(clip, *it, "events", problems)) return events;
    for (const json& e : *it) {
        auto function = e.is_object() ? e.find("function") : e.end();
        if (!e.is_object() || function == e.end() || !function->is_string() ||
            function->get<std::string>().empty()) {
            problems.push_back(
                fmt::format("clip \"{}\": an event without a function name: {}", clip, Json::Excerpt(e)));
            continue;
        }
        AnimationEvent event;
        event.time = Number(e, "time", 0.0f);
        event.functionName = function->get<std::string>();
        if (auto i = e.find("int"); i != e.end()) event.intParameter = Json::Int(*i).value_or(0);
        event.floatParameter = Number(e, "float", 0.0f);
        if (auto s = e.find("string"); s != e.end() && s->is_string())
            event.stringParameter = s->get<std::string>();
        if (event.time < 0.0f || event.time > length) {
            problems.push_back(
                fmt::format("clip \"{}\": event \"{}\" at {} s lies outside the clip (0 to {} s)", clip,
                            event.functionName, event.time, length));
            continue;
        }
        events.push_back(std::move(event));
    }
    // ForEachEvent leaves a pass at the first event past the interval and AddEvent does a binary
    // search, so both need sorted times. The stable sort lets events at one time fire in the order
    // of the file.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<RootKey> ReadRoot(const std::string& clip, const json& record,
                              std::vector<std::string>& problems) {
    std::vector<RootKey> keys;
    auto it = record.find("root");
    if (it == record.end()) return keys;
    if (!it->is_array()) {
        problems.push_back(fmt::format("clip \"{}\": \"root\" is not a list", clip));
        return keys;
    }
    if (TooMany(clip, *it, "root keys", problems)) return keys;
    for (const json& k : *it) {
        RootKey key;
        auto position = k.is_object() ? k.find("position") : k.end();
        if (!k.is_object() || (position != k.end() && !ReadVector(*position, key.position))) {
            problems.push_back(fmt::format("clip \"{}\": a malformed root key: {}", clip, Json::Excerpt(k)));
            continue;
        }
        key.time = Number(k, "time", 0.0f);
        key.turn = Number(k, "turn", 0.0f);
        // Times must strictly rise, since RootAt divides by the gap between neighbours. The
        // comparison is with the last key kept: of 0, 0.5, 0.3 and 0.8, just 0.3 is dropped.
        if (!keys.empty() && key.time <= keys.back().time) {
            problems.push_back(
                fmt::format("clip \"{}\": root key at {} s is not after the one before", clip, key.time));
            continue;
        }
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events,
                             std::vector<RootKey> root)
    : name_(std::move(name)),
      length_(length),
      loop_(loop),
      events_(std::move(events)),
      root_(std::move(root)) {
    // The keys after the last change hold the curve where they stand, and it is clamped past them.
    size_t still = root_.size();
    // With keys at 0, 1, 2 and 3 s, z at 0, 2, 2 and 2 and the turn unchanged, `still` drops from
    // 4 to 2 and the root settles at 1 s. The test for more than one key also keeps the index from
    // wrapping below zero.
    while (still > 1 && root_[still - 2].position == root_[still - 1].position &&
           root_[still - 2].turn == root_[still - 1].turn)
        --still;
    // One key, or keys that are all alike, end with `still` at 1: the root never moves, so minus
    // infinity stays.
    if (still > 1) rootSettlesAt_ = root_[still - 1].time;
}

RootKey AnimationClip::RootAt(float time) const {
    if (root_.empty()) return {time, Vector3::zero(), 0.0f};
    if (time <= root_.front().time) return {time, root_.front().position, root_.front().turn};
    if (time >= root_.back().time) return {time, root_.back().position, root_.back().turn};
    // The clamps above leave a time strictly between the first and last key, so there is a key on
    // either side of it.
    auto after = std::upper_bound(root_.begin(), root_.end(), time,
                                  [](float t, const RootKey& k) { return t < k.time; });
    const RootKey& b = *after;
    const RootKey& a = *(after - 1);
    // Keys at 0 and 1.2 s with z 0 and 2 give f = 0.5 and z = 1 at 0.6 s. Turns blend as plain
    // numbers: 350 to 10 runs back through 180.
    const float f = (time - a.time) / (b.time - a.time);
    return {time, a.position + (b.position - a.position) * f, a.turn + (b.turn - a.turn) * f};
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    // The place is before the first later event, which keeps the list sorted. The insert may move
    // the whole list, so references into events() do not outlive it.
    auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                  [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(after, std::move(event));
    ++eventsVersion_;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string name, const json& record,
                                                       std::vector<std::string>& problems) {
    if (!record.is_object()) {
        problems.push_back(fmt::format("clip \"{}\" is not a JSON object", name));
        return nullptr;
    }
    float length = Number(record, "length", 1.0f);
    // The length divides clip time when the passes of a loop are counted, so zero must not get
    // through. A missing length becomes 1 s without a problem being added.
    if (!(length > 0.0f)) {
        problems.push_back(fmt::format("clip \"{}\": length {} is not positive; 1 s is used", name, length));
        length = 1.0f;
    }
    auto loop = record.find("loop");
    bool looping = loop != record.end() && loop->is_boolean() && loop->get<bool>();
    std::vector<AnimationEvent> events = ReadEvents(name, record, length, problems);
    std::vector<RootKey> root = ReadRoot(name, record, problems);
    return std::make_shared<AnimationClip>(std::move(name), length, looping, std::move(events),
                                           std::move(root));
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view assetName) {
    std::vector<std::string> problems;
    std::shared_ptr<AnimationClip> clip = Load(assetName, problems);
    for (const std::string& problem : problems) Log::Error("[Animation] {}", problem);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view assetName,
                                                   std::vector<std::string>& problems) {
    auto& cache = AnimationSystem::state().clips;
    // A hit adds nothing to `problems`: they are reported by the load that read the text.
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    std::optional<std::string> text =
        Resources::IsAssetName(assetName) ? Resources::LoadText(assetName) : std::nullopt;
    if (!text) {
        problems.push_back(fmt::format("clip \"{}\" not found", assetName));
        return nullptr;
    }
    std::string error;
    json record = Json::Parse(*text, error);
    if (record.is_discarded()) {
        problems.push_back(fmt::format("clip \"{}\" is not valid JSON ({})", assetName, error));
        return nullptr;
    }
    std::shared_ptr<AnimationClip> clip = FromJson(std::string(assetName), record, problems);
    // Failures are not cached, so the next call for that name tries again.
    if (clip) cache.emplace(std::string(assetName), clip);
    return clip;
}

double AnimationClip::SecondsToNextEvent(double from, bool closedStart, bool loop) const {
    double best = INFINITY;
    if (events_.empty()) return best;
    const double length = length_;
    // The pass before too, as ForEachEvent walks it; two passes on always hold the next event.
    const double first = loop ? std::fmax(0.0, std::floor(from / length) - 1.0) : 0.0;
    // A loop of length 1 with an event at 0.25, asked from 2.5, looks at passes 1 to 4; pass 3
    // puts the event at 3.25, so the answer is 0.75 less the small shift.
    const double last = loop ? first + 3.0 : 0.0;
    for (double cycle = first; cycle <= last; ++cycle) {
        for (const AnimationEvent& event : events_) {
            const double at = cycle * length + event.time - kEventEpsilon;
            // This has to match the test in ForEachEvent, or the predicted time and the event that
            // fires would part. With closedStart and `from` at 0, an event at 0 is shifted to just
            // below it; the second half accepts that, and the maximum turns the negative wait into
            // 0.
            if (at > from || (closedStart && at >= from - 2.0 * kEventEpsilon))
                best = std::min(best, std::max(0.0, at - from));
        }
    }
    return best;
}

}  // namespace engine
