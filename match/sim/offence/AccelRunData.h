#pragma once

namespace Zelt::Mechanism {

// The speed law of a start from rest: the speed rises evenly from startSpeed to lastSpeed over
// AccelDistance metres. Every answer is finite: a law that cannot move (no speed, no time) answers
// 0 for times and the whole distance for distances, so a leg built on it ends on its next update.
class AccelRunData {
  public:
    AccelRunData() = default;
    AccelRunData(float start, float last, float distance)
        : AccelDistance(distance), startSpeed_(start), lastSpeed_(last) {}

    float startSpeed() const { return startSpeed_; }
    float lastSpeed() const { return lastSpeed_; }
    float AccelPower() const { return AccelPower_; }

    // 2 D / (u + w): the time to cover the distance under the even rise.
    float GetReachTime() const;
    // Fixes the acceleration that reaches lastSpeed after reachTime; with removeForce the speed
    // reached at reachTime becomes constant instead. Nothing for a time of 0.
    void SetAccelForce(float reachTime, bool removeForce);
    // The start speed becomes the speed reached after t.
    void SetStartSpeed(float t);
    // Distance after t seconds of a run that covers D in reachTime seconds from startSpeed.
    float GetDistanceAtTime(float t, float reachTime) const;
    // Seconds to cover d under the acceleration (at constant speed when it is 0).
    float GetTimeByDistance(float d) const;

    float AccelDistance = 0;  // m

  private:
    float startSpeed_ = 0;  // m/s
    float lastSpeed_ = 0;   // m/s
    float AccelPower_ = 0;  // m/s²
};

}  // namespace Zelt::Mechanism
