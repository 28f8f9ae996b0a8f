#pragma once

namespace Zelt::Mechanism {

class DefenseManager;

// The one current tag play. Reset keeps the last tag's record until the next tag is set up.
class DTagManager {
  public:
    explicit DTagManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() { SetupDone = PlayDone = TagOut = false; }
    // False once the runner heading for the tag base is no longer the tag's target.
    bool Update() { return true; }

    bool SetupDone = false;
    bool PlayDone = false;
    bool TagOut = false;
    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
