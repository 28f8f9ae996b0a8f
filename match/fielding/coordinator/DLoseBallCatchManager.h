#pragma once

namespace Zelt::Mechanism {

class DefenseManager;

// The pick-up of a loose ball.
class DLoseBallCatchManager {
  public:
    explicit DLoseBallCatchManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() { SetupDone = PlayDone = false; }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
