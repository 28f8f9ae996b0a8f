#pragma once

namespace Zelt::Mechanism {

class DefenseManager;

// The one current throw of the play.
class DThrowManager {
  public:
    explicit DThrowManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() { SetupDone = PlayDone = false; }

    bool SetupDone = false;
    bool PlayDone = false;  // the ball has left the hand
    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
