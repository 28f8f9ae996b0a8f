#pragma once
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

class DefenseManager;

// The user's base buttons under player control: a press acts at once when the defence is free
// (or the holder holds the ball), otherwise it waits as the reserved base.
class DUserControllManager {
  public:
    explicit DUserControllManager(DefenseManager* cm) : dManager(cm) {}

    void Reset() { ReservedBase = MBaseType::None; }
    // True when the coordinator may act on the press now.
    bool OnBaseButton(MBaseType Base);

    DefenseManager* dManager;
    MBaseType ReservedBase = MBaseType::None;
};

}  // namespace Zelt::Mechanism
