#pragma once
#include <optional>

#include "engine/Vector3.h"
#include "match/fielding/DHitCatchInfo.h"

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;

// Who takes the batted ball, where and when: the one catch decided for the current batted ball.
class DHitCatchManager {
  public:
    explicit DHitCatchManager(DefenseManager* cm) : dManager(cm) {}

    // No catch decided.
    void Reset();
    // The fielder of the decided catch, or null.
    const DPlayer* CatchPlayer() const { return Info ? Info->player : nullptr; }
    // Where the decided catch is made; zero without one.
    engine::Vector3 CatchPos() const { return Info ? Info->catchPos : engine::Vector3::zero(); }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
    std::optional<DHitCatchInfo> Info;
};

}  // namespace Zelt::Mechanism
