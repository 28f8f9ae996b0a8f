#pragma once
#include "match/sim/core/MBaseType.h"

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;

// Turns the plays the defence decides into its fielders' timed acts.
class DActManager {
  public:
    explicit DActManager(DefenseManager* cm) : dManager(cm) {}

    // Queues the catch-end animation and, unless noRotate, the turn toward the next play.
    void CatchEndAct(DPlayer* player, float fTime, MBaseType catchBase, bool noRotate);

    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
