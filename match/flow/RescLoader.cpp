/*
 * Collects load steps and runs them in one blocking pass, counting each finished step so that
 * calcRatio can report progress; the static ADD forms find the running match's loader through
 * Match::Instance.
 */
#include "match/flow/RescLoader.h"

#include <algorithm>

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/EnumNames.h"
#include "match/flow/Instance.h"

void RescLoader::AddResc(std::shared_ptr<IGameResc> resc) {
    if (resc) rescList.push_back(std::move(resc));
}

void RescLoader::ADD(std::shared_ptr<IGameResc> resc) {
    // Without a loader the step is dropped, neither kept nor run.
    if (RescLoader* loader = Match::Instance::rescLoader()) loader->AddResc(std::move(resc));
}

void RescLoader::ADD(RescType type, std::function<bool()> load) {
    ADD(std::make_shared<GameResc>(type, std::move(load)));
}

bool RescLoader::Loading() {
    engine::Log::Debug(
        "[LOAD.N] {0} : game resc({1:02}) load starting.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Stamp(),
        rescCount());
    isDone = false;
    loadCount = 0;
    // A step may add steps; they run in this pass too.
    for (std::size_t i = 0; i < rescList.size(); ++i) {
        // The copy keeps the step alive if its own Load makes rescList grow.
        std::shared_ptr<IGameResc> step = rescList[i];
        const bool ok = step->Load();
        ++loadCount;
        engine::Log::Debug("[LOAD.N] {0} : game resc({1:02}.{2}) load step {3}", Stamp(), loadCount,
                           step->type(), ok ? "ok!" : "failed!");
    }
    engine::Log::Debug(
        "[LOAD.N] {0} : game resc({1:02}) load complete.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Stamp(),
        rescCount());
    isDone = true;
    return true;
}

float RescLoader::calcRatio() const {
    // With 7 steps and 3 done this is 4 / 8 = 0.5; an empty list gives 1. The clamp matters once
    // Break has emptied the list: a count of 3 would then give 4 / 1.
    return std::clamp(static_cast<float>(loadCount + 1) / static_cast<float>(rescCount() + 1), 0.0f, 1.0f);
}

fmt::format_context::iterator fmt::formatter<RescLoader::Stamp>::format(RescLoader::Stamp,
                                                                        fmt::format_context& ctx) const {
    // A tick is 100 ns, so 10,000 make a millisecond. 3,725,042 ms prints as 02:05.042, with the
    // hour dropped.
    const long long ms = engine::DeviceClock::Now().ticks / 10'000;
    return fmt::format_to(ctx.out(), "{:02}:{:02}.{:03}", (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000);
}
