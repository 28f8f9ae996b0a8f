/*
 * Holds the checks and the placement that the movers share: Update asks IsEnableUpdate whether the
 * leg is still running and only then calls the kind's own Place.
 */
#include "match/sim/offence/RunnerAIMove.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/sim/core/Utility.h"

namespace Zelt::Mechanism {

RunnerAIMove::RunnerAIMove(engine::GameObject* targetObject, PositionCallback callback)
    : target(targetObject), setposition(std::move(callback)) {}

void RunnerAIMove::Reset() {
    setupDone = false;
    moveEnd = false;
}

// Unlike Reset, this leaves the leg marked as ended, so updates do nothing until moveEnd is
// cleared.
void RunnerAIMove::StopMove() {
    setupDone = false;
    moveEnd = true;
}

bool RunnerAIMove::IsEnableUpdate(float progressTime) {
    if (progressTime <= 0 || moveEnd || !HasLeg()) return false;
    // A time equal to the reach time still places him, so he can land on the end.
    if (progressTime > GetReachTime()) {
        setupDone = false;
        moveEnd = true;
        return false;
    }
    return true;
}

void RunnerAIMove::Update(float progressTime) {
    if (IsEnableUpdate(progressTime)) Place(progressTime);
}

void RunnerAIMove::SetPosition(engine::Vector3 point) {
    if (setposition) {
        setposition(point, true);
    } else if (engine::GameObject* go = target.get()) {
        go->transform()->SetPosition(point);
    }
}

void RunnerAIMove::LookAt(engine::Vector3 point) { Utility::SetLookAt(target.get(), point); }

}  // namespace Zelt::Mechanism
