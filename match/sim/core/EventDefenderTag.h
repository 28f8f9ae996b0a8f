#pragma once
#include "match/sim/core/BASE_TAG_TYPE.h"
#include "match/situation/MBaseType.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

// A peer's tag step. Times on the defence play clock.
struct EventDefenderTag {
    E_PLAYER_POSITION tagPlayer{};  // ePP_NONE
    MBaseType tagBase = MBaseType::None;
    BASE_TAG_TYPE tagType = BASE_TAG_TYPE::Base_Tag_Cast;
    E_PLAYER_POSITION tagTargetPlayer{};  // ePP_NONE when none
    float startTime = 0;
    float endTime = 0;
    int motionParameter = 0;  // tag motion id, 0 when none
};

}  // namespace Zelt::Mechanism
