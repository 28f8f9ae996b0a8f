#pragma once

namespace Zelt::Mechanism {

class DefenseManager;

// The defence's expected times at every base and the choice of the base to play.
class DTimeExpectManager {
  public:
    explicit DTimeExpectManager(DefenseManager* manager) : dManager(manager) {}

    // Seconds from now until the defence can make a play at the base, for the runner AI; the
    // largest float when the table holds no entry for it.
    float GetExpectTimeFromNow(int base, bool bRunnerForce) const;
    // Forgets the expected times of the last play.
    void Reset();

    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
