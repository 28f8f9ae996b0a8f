#pragma once
#include "match/fielding/DThrowInfo.h"

namespace Zelt::Mechanism {

class DefenseManager;

// The one current throw of the play.
class DThrowManager {
  public:
    explicit DThrowManager(DefenseManager* cm) : dManager(cm) { Reset(); }

    void Reset() {
        SetupDone = PlayDone = false;
        Info.Init();
    }

    bool SetupDone = false;
    bool PlayDone = false;  // the ball has left the hand
    DefenseManager* dManager;
    DThrowInfo Info;
};

}  // namespace Zelt::Mechanism
