/*
 * Carries a look preset's steps to the setters in the loaded world. Search gathers the setters,
 * Apply turns a step into one key and hands it to each live one, and Update advances the fades
 * from there. Search has to come first, since Apply and Update return false while the list is
 * empty. Update runs over a shorter working list, refilled from the full one when the thread's
 * wake count has moved.
 */
#include "match/characters/EnvSetting.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/World.h"

namespace Zelt::Models {

namespace {

void Line(engine::LogLevel level, const std::string& text) {
    engine::Log::Write(level, fmt::format("{0} {1}", Graphics::tag, text));
}

}  // namespace

const Graphics::EnvSetting::TimeStep* Graphics::EnvSetting::operator[](int index) const {
    return index >= 0 && index < stepCount() ? &timeSteps[static_cast<size_t>(index)] : nullptr;
}

void Graphics::EnvSetting::Search() {
    setters.clear();
    // An empty count differs from every number, so the next Update refills its working list even
    // if no setter woke.
    awakeAt.reset();
    for (engine::GameObject* go : engine::World::Objects())
        for (EnvSetter* setter : go->GetComponents<EnvSetter>()) setters.emplace_back(setter);
    Line(engine::LogLevel::Debug, fmt::format("Graphics setting : search setter count({0})", setters.size()));
}

bool Graphics::EnvSetting::Update(float deltaTime) {
    if (setters.empty()) return false;
    if (awakeAt != EnvSetter::wakes()) {
        awake = setters;
        awakeAt = EnvSetter::wakes();
    }
    // A destroyed setter never comes back; a resting one would only return from Changing.
    std::size_t kept = 0;
    // Compacts the list in place; kept never passes i, so no entry is overwritten before it has
    // been read.
    for (std::size_t i = 0; i < awake.size(); ++i) {
        EnvSetter* s = awake[i].get();
        if (!s) continue;
        s->Changing(deltaTime);
        if (!s->Resting()) awake[kept++] = awake[i];
    }
    awake.resize(kept);
    return true;
}

bool Graphics::EnvSetting::Apply(int step, float change, bool force) {
    if (setters.empty()) {
        Line(engine::LogLevel::Error, "Graphics setting : The setter(s) to apply does not exist!");
        return false;
    }
    // With no time steps the upper bound stays 0, which keeps the clamp valid and leaves the
    // lookup below to report the missing step.
    step = std::clamp(step, 0, std::max(stepCount() - 1, 0));
    // stepIndex starts at 0, so a first Apply of step 0 goes through only when forced.
    if (step == stepIndex && !force) {
        Line(engine::LogLevel::Warning,
             fmt::format("Graphics setting : The steps are the same and can not be set! ({0})", step));
        return false;
    }
    stepIndex = step;
    const TimeStep* at = (*this)[step];
    if (!at) {
        Line(engine::LogLevel::Error,
             fmt::format("Graphics setting : TimeStep object find failed! ({0}/{1})", step, stepCount()));
        return false;
    }
    const float changeTime = change >= 0.0f ? change : at->changeTime;
    Line(
        engine::LogLevel::Debug,
        fmt::format(
            "Graphics setting : step({0}), key({1:02}/{2:02}/{3}/{4:03}), lerp({5}), change({6}), count({7})",
            step, quality, weather, at->period, at->timeKey(), at->lerpValue(), changeTime, setters.size()));
    // A keyTime of 2.25 puts time index 2 in the key and hands over 0.25 as the blend toward index
    // 3.
    const int32_t key = EnvKey::MakeKey(quality, weather, at->period, at->timeKey());
    for (const engine::Handle<EnvSetter>& setter : setters)
        if (setter) setter->Setting(key, at->lerpValue(), changeTime);
    return true;
}

}  // namespace Zelt::Models
