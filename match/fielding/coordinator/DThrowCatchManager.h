#pragma once
#include "match/fielding/DThrowCatchInfo.h"

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;

// The catch of the current throw.
class DThrowCatchManager {
  public:
    explicit DThrowCatchManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {
        SetupDone = PlayDone = false;
        Info = {};
    }
    const DPlayer* Player() const { return Info.catcher; }
    int Base() const { return Info.targetBase; }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
    DThrowCatchInfo Info;
};

}  // namespace Zelt::Mechanism
