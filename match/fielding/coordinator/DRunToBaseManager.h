#pragma once
#include "match/fielding/DRunToBaseInfo.h"

enum class E_PLAYER_POSITION;

namespace Zelt::Mechanism {

class DBaseDefenseTimeInfo;
class DefenseManager;

// A fielder carrying the ball to a base instead of throwing. The manager only records the run; the
// coordinator plays it and marks it done when he arrives.
class DRunToBaseManager {
  public:
    explicit DRunToBaseManager(DefenseManager* cm) : dManager(cm) { Reset(); }

    void Reset();
    // The entry's holder runs from his feet to the entry's base, starting at its action start and
    // arriving at its arrival; a run made to tag has MoveType 1. Nothing without an entry or holder.
    void Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime);
    // Records the run of the fielder at playerRole (1..9); a role without a fielder leaves the
    // manager not set up. Also the set-up of a run received from the peer.
    void Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime, float fEndTime,
                      engine::Vector3 startPos, engine::Vector3 endPos, int MoveType);

    float Time() const { return Info.Time; }
    DPlayer* Player() const { return Info.Player; }
    MBaseType Base() const { return Info.Base; }

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
    DRunToBaseInfo Info;
};

}  // namespace Zelt::Mechanism
