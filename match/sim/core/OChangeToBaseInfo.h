#pragma once
#include "engine/Vector3.h"
#include "match/sim/core/runDirection.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// What the offence reports when a runner changes its target base.
struct OChangeToBaseInfo {
    OChangeToBaseInfo(E_PLAYER_POSITION role, engine::Vector3 pos, runDirection state, MBaseType target,
                      MBaseType pathStart, float eventAt, float endAt)
        : runnerRole(role),
          runnerPos(pos),
          runState(state),
          targetBase(target),
          pathStartBase(pathStart),
          eventTime(eventAt),
          endTime(endAt) {}

    E_PLAYER_POSITION runnerRole;  // 10-13
    engine::Vector3 runnerPos;
    runDirection runState;
    MBaseType targetBase;
    MBaseType pathStartBase;
    float eventTime;  // the offence play clock now
    float endTime;    // when the runner's present state ends
};

}  // namespace Zelt::Mechanism
