#pragma once
#include "engine/Vector3.h"
#include "match/sim/MBaseType.h"

namespace Zelt::Mechanism {

// Field geometry the simulation shares.
class Utility {
  public:
    // Base1 (19.1, 0, 19.4), Base2 (0, 0, 38.5), Base3 (-19.1, 0, 19.4); home plate (zero) otherwise.
    static engine::Vector3 GetBasePos(MBaseType nBase);
    // True when pos lies on the open field: nothing on VisCollision between centre field
    // (0, 0.2, 65) and (pos.x, 0.2, pos.z), and nothing on it straight below (pos.x, 10, pos.z).
    static bool IsFloor(engine::Vector3 pos);
};

}  // namespace Zelt::Mechanism
