#pragma once

namespace Zelt::Mechanism {

class DefenseManager;

// A fielder carrying the ball to a base.
class DRunToBaseManager {
  public:
    explicit DRunToBaseManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() { SetupDone = PlayDone = false; }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
