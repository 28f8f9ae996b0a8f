#pragma once

// A frame-time stopwatch. Setting Active, to either value, restarts it at 0; the lower-case
// active and time store plainly.
class CustomTimer {
  public:
    bool Active() const { return active; }
    void Active(bool on) {
        active = on;
        time = 0.0f;
    }
    float Time() const { return time; }
    void Time(float t) { time = t; }
    // Adds the frame's scaled step, active or not: callers check Active.
    void AddDeltaTime();

    bool active = false;
    float time = 0.0f;
};
