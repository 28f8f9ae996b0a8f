#pragma once

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;

// Watches the runners while the ball holder waits.
class DCatchIdleManager {
  public:
    explicit DCatchIdleManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() {
        SetupDone = false;
        Player = nullptr;
    }
    // Whether the runner situation changed since the watch began.
    bool Update() { return false; }

    bool SetupDone = false;
    DefenseManager* dManager;
    DPlayer* Player = nullptr;
};

}  // namespace Zelt::Mechanism
