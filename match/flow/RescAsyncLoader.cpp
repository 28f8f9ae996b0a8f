/*
 * Spreads the load steps over frames: Loading resets the progress and starts Run on the host, Run
 * works through the list and sets isDone last, and Break ends it early.
 */
#include "match/flow/RescAsyncLoader.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "foundation/EnumNames.h"

bool RescAsyncLoader::Loading() {
    engine::Component* host = gcLoad.get();
    if (!host) return false;
    isDone = false;
    loadCount = 0;
    routine = host->StartCoroutine(Run());
    return true;
}

void RescAsyncLoader::Break() {
    // Stopped before the list is cleared, because Run indexes rescList whenever it resumes.
    if (engine::Component* host = gcLoad.get(); host && routine.running()) host->StopCoroutine(routine);
    RescLoader::Break();
}

engine::Routine RescAsyncLoader::Run() {
    engine::Log::Debug(
        "[LOAD.A] {0} : game resc({1:02}) loadB starting.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
        Stamp(), rescCount());
    co_await engine::NextFrame{};
    // A step may add steps; they run in this pass too.
    for (std::size_t i = 0; i < rescList.size(); ++i) {
        // Holds its own reference, since a step that adds steps may make the list reallocate while
        // it is still running.
        std::shared_ptr<IGameResc> step = rescList[i];
        const bool ok = step->Load();
        ++loadCount;
        engine::Log::Debug("[LOAD.A] {0} : game resc({1:02}.{2}) load step {3}", Stamp(), loadCount,
                           step->type(), ok ? "ok!" : "failed!");
        co_await engine::NextFrame{};
    }
    engine::Log::Debug(
        "[LOAD.A] {0} : game resc({1:02}) load complete.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", Stamp(),
        rescCount());
    // Leaves a frame in which calcRatio stands at 1 but the match still counts as loading.
    co_await engine::NextFrame{};
    isDone = true;
}
