/*
 * Evaluates a run from its start speed, end speed and distance; SetStartSpeed and
 * GetTimeByDistance also use the acceleration, which stays 0 until SetAccelForce fixes it.
 */
#include "match/sim/offence/AccelRunData.h"

#include <algorithm>
#include <cmath>

namespace Zelt::Mechanism {

float AccelRunData::GetReachTime() const {
    const float speedSum = startSpeed_ + lastSpeed_;
    return speedSum > 0 ? 2 * AccelDistance / speedSum : 0.0f;
}

void AccelRunData::SetAccelForce(float reachTime, bool removeForce) {
    if (reachTime == 0) return;
    if (!removeForce) {
        AccelPower_ = (lastSpeed_ - startSpeed_) / reachTime;
        return;
    }
    // From speed 2 with power 3 and time 2 both speeds become 8; the power is cleared last because
    // this line still needs it.
    startSpeed_ = lastSpeed_ = startSpeed_ + AccelPower_ * reachTime;
    AccelPower_ = 0;
}

void AccelRunData::SetStartSpeed(float t) { startSpeed_ += AccelPower_ * t; }

float AccelRunData::GetDistanceAtTime(float t, float reachTime) const {
    if (reachTime <= 0) return AccelDistance;
    const float share = t / reachTime;
    // Start speed 2, distance 20 and reach time 4 give, after 2 seconds, 0.5 * (8 + 12 * 0.5) = 7.
    return share * (startSpeed_ * reachTime + (AccelDistance - startSpeed_ * reachTime) * share);
}

float AccelRunData::GetTimeByDistance(float d) const {
    if (AccelPower_ == 0) return startSpeed_ > 0 ? d / startSpeed_ : 0.0f;
    // A slowing law may never cover d: it then stops at its turning point.
    const float root = std::sqrt(std::max(0.0f, 2 * d * AccelPower_ + startSpeed_ * startSpeed_));
    return (root - startSpeed_) / AccelPower_;
}

}  // namespace Zelt::Mechanism
