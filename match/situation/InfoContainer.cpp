/*
 * Holds the longer setters of the play record and its steal bookkeeping. Steal flags and delays
 * sit in two parallel arrays indexed by StealType, and access by type passes through one range
 * check. The query by runner maps a base runner to a steal type and then uses the query by type.
 */
#include "match/situation/InfoContainer.h"

#include <algorithm>

#include "match/situation/StealType.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {
namespace {

// An enum class can hold any int, so a cast value such as -1 or 3 is possible and would index
// outside the three-element arrays.
bool ValidSteal(StealType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 3;
}

}  // namespace

// impactDistance is not part of this group; SetHitDistance writes it separately.
void InfoContainer::SetHitInfo(engine::Vector3 pos, float lh, float lr, float force) {
    hitPos = pos;
    LHValue = lh;
    LRValue = lr;
    hitForce = force;
}

void InfoContainer::SetWildPitchInfo(engine::Vector3 pos, float lh, float lr, float power) {
    wildPitchStartPos = pos;
    wildPitchLHDegeree = lh;
    wildPitchLRDegeree = lr;
    wildPitchPower = power;
}

void InfoContainer::SetIsSteal(StealType type, bool flag) {
    // Clearing a flag leaves its delay in place; ResetStealInfo clears both.
    if (ValidSteal(type)) isSteal[static_cast<int>(type)] = flag;
}

void InfoContainer::SetStealDelayTime(StealType type, float time) {
    if (ValidSteal(type)) StealDelayTime[static_cast<int>(type)] = time;
}

bool InfoContainer::GetIsSteal(StealType type) const {
    // The check must stand first, since && then skips the array access for a bad index.
    return ValidSteal(type) && isSteal[static_cast<int>(type)];
}

float InfoContainer::GetStealDelayTime(StealType type) const {
    return ValidSteal(type) ? StealDelayTime[static_cast<int>(type)] : 0.0f;
}

// A runner is named by the base he leaves: the one on second maps to Base2ToBase3.
bool InfoContainer::GetIsSteal(E_PLAYER_POSITION runner) const {
    switch (runner) {
        case E_PLAYER_POSITION::ePP_RUNNER_1B:
            return GetIsSteal(StealType::Base1ToBase2);
        case E_PLAYER_POSITION::ePP_RUNNER_2B:
            return GetIsSteal(StealType::Base2ToBase3);
        case E_PLAYER_POSITION::ePP_RUNNER_3B:
            return GetIsSteal(StealType::Base3ToBaseH);
        default:
            return false;
    }
}

bool InfoContainer::IsStealState() const {
    return std::any_of(isSteal.begin(), isSteal.end(), [](bool b) { return b; });
}

// Hold data such as HoldBase and RunnerHoldDelay is left untouched.
void InfoContainer::ResetStealInfo() {
    isSteal.fill(false);
    StealDelayTime.fill(0.0f);
}

}  // namespace Zelt::Mechanism
