/*
 * Counts frames and sums the times reported through AddTime, then turns both into per-frame
 * averages when a window closes.
 */
#include "match/presentation/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/Time.h"

void FPSDisplay::Init() {
    // The first window is measured from the scene load, later ones from the start.
    timeA = engine::Time::timeSinceLevelLoad();
    updateTime.emplace();
    time.clear();
}

void FPSDisplay::AddTime(const std::string& key, float value) {
    if (updateTime) (*updateTime)[key] += value;
}

bool FPSDisplay::OnUpdate() {
    if (!updateTime || isMatch) return false;
    deltaTime += engine::Time::unscaledDeltaTime();
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (now - timeA <= 1.0f) {
        ++fps;
        return true;
    }
    // The frame that closes the window counts too: 49 counted before it make 50, and 1.01 s of
    // summed frame time then gives 20.2 ms per frame.
    lastFPS = fps + 1;
    lastTime = deltaTime / static_cast<float>(lastFPS) * 1000.0f;
    for (const auto& [key, value] : *updateTime) time[key] = value / static_cast<float>(lastFPS) * 1000.0f;
    updateTime->clear();
    timeA = now;
    fps = 0;
    deltaTime = 0.0f;
    if (onLog) onLog(fmt::format("{0:.0f} fps", static_cast<float>(lastFPS)));
    return true;
}
