#pragma once
#include <map>

#include "match/sim/core/runDirection.h"
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;
class RunnerAI;

// Watches the runners while the ball holder waits because no play is worth making, and tells the
// coordinator when their situation changed so that it decides again.
//
// The watch is coarse on purpose: any runner still between bases counts as a change, so while
// runners run the coordinator re-decides every Idle_Check_Time.
class DCatchIdleManager {
  public:
    explicit DCatchIdleManager(DefenseManager* cm) : dManager(cm) { Reset(); }

    void Reset();
    // Starts watching for the waiting holder: records the runner heading to each base who is still
    // between bases, with his run state. Nothing without a player.
    void Setup(DPlayer* player);
    // Whether the runners' situation differs from the recorded one.
    bool Check() const;
    // Every frame while set up: at most one check per Idle_Check_Time; a change re-records the
    // runners and answers true.
    bool Update();

    bool SetupDone = false;
    DefenseManager* dManager;
    DPlayer* Player = nullptr;
    float LastCheckTime = 0;
    std::map<MBaseType, RunnerAI*> baseAheadRunner;
    std::map<MBaseType, runDirection> baseAheadRunnerState;
};

}  // namespace Zelt::Mechanism
