#pragma once
#include "match/fielding/DThrowCatchInfo.h"

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;

// The catch of the current throw.
class DThrowCatchManager {
  public:
    explicit DThrowCatchManager(DefenseManager* cm) : dManager(cm) { Reset(); }

    void Reset() {
        SetupDone = PlayDone = false;
        Info.Init();
    }
    float Time() const { return Info.ReachTime; }
    DPlayer* Player() const { return Info.Player; }
    MBaseType Base() const { return Info.TargetBase; }
    BallAttachType AttachType() const { return Info.AttachType; }

    bool SetupDone = false;
    bool PlayDone = false;  // the ball is caught
    DefenseManager* dManager;
    DThrowCatchInfo Info;
};

}  // namespace Zelt::Mechanism
