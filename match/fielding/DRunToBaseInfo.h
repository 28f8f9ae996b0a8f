#pragma once
#include "engine/Vector3.h"
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

class DPlayer;

// A ball holder's own run to a base; also the body of the run-to-base notice. Times are
// defence-clock seconds.
struct DRunToBaseInfo {
    void Init() { *this = DRunToBaseInfo{}; }

    float StartTime = -1;
    float Time = -1;  // when he reaches the base
    DPlayer* Player = nullptr;
    engine::Vector3 Start_Pos{};  // his feet
    engine::Vector3 End_Pos{};    // the base
    MBaseType Base = MBaseType::None;
    int MoveType = 0;  // 1 when he runs there to tag, else 0
};

}  // namespace Zelt::Mechanism
