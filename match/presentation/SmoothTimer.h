#pragma once
#include "engine/Component.h"

// The clock of a timed camera mover: a delay, then an eased blend over a duration, one physics
// step at a time. It stands still while the match is paused and runs only with a duration above
// 0; when the duration has passed it stops (the last value stays where it was put).
class SmoothTimer : public engine::Component {
  public:
    // The eased fraction of a linear one: 0.5 + 0.5 atan(pi t - pi/2), which runs from about
    // -0.002 to about 1.002 over t in 0..1 (it is clamped when blending).
    static float Ease(float t);
    // A local match is paused: every mover stands still.
    static bool MatchPaused();

    void Stop();
    bool isRunning() const { return duration > 0.0f; }

    float delay = 0.0f;
    float duration = 0.0f;
    float playbackTime = 0.0f;
    bool smooth = true;

  protected:
    // Only a running mover is on the fixed steps' walk: most of the match the camera stands.
    void Awake() override;
    // From the start of the delay; a duration of 0 or less stops the mover.
    void Run(float delayTime, float durationTime);
    // The blend to apply now, 0..1; false while waiting, stopped or paused, or without a target.
    // What the movers move only shapes the picture: where no frames are drawn a move puts its last
    // blend alone, so the camera ends each move where it would.
    bool Advance(float& blend);
    // The mover has what it moves.
    virtual bool HasTarget() const = 0;

  private:
    // The sum Advance reaches after counting `steps` steps from the start of a move.
    static float Played(int steps);
    // The steps a move counts before the one that puts its last blend (0 when past any likely
    // move: an endless or absurdly long one is counted step by step), and the sum after them.
    int StepsBeforeLast(float& played) const;

    // The steps the mover was put to sleep for at the start of its move, until it wakes, and the
    // sum Advance reaches after all of them.
    int sleptSteps_ = 0;
    float sleptPlayed_ = 0.0f;
    // Whether frames were drawn when the move began: the screen is asked once a move, not every
    // step (a move begun before the first drawn frame puts only its last blend).
    bool drawn_ = true;
};
