#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Vector3.h"
#include "match/situation/GameStateType.h"

// The frame-rate readout: counts frames in one-second windows of unscaled time and reports
// "N fps"; hidden while a match is up. Match code writes the read-outs of the debug options panel.
class FPSDisplay {
  public:
    std::function<void(const std::string&)> onLog;
    float timeA = 0.0f;
    int fps = 0;
    int lastFPS = 0;
    float lastTime = 0.0f;  // milliseconds per frame in the last window
    std::map<std::string, float> time;
    float deltaTime = 0.0f;

    // Each thread's match writes its own.
    // Time accumulated per key in the current window; absent until a display is initialised.
    static inline thread_local std::optional<std::map<std::string, float>> updateTime;
    static inline thread_local int pitcherOverall = 0;
    static inline thread_local int batterOverall = 0;
    static inline thread_local bool isMatch = false;
    static inline thread_local GameStateType gameState = GameStateType::None;  // the last entered match state
    static inline thread_local engine::Vector3 hitPos{};
    static inline thread_local std::string cameraType;

    void Init();
    static void AddTime(const std::string& key, float value);
    // Once per frame; true when the readout is to be shown.
    bool OnUpdate();
};
