#pragma once
#include "match/fielding/DThrowCatchInfo.h"

namespace Zelt::Mechanism {

class DBaseDefenseTimeInfo;
class DefenseManager;
class DPlayer;
struct EventDefenderThrow;

// The catch of the current throw: who catches where and when, the side the ball comes from, the
// runner's margin at the base, and the catch motion, applied to the catcher. Every set-up starts
// with Reset and leaves SetupDone false when the thrower or the catcher is missing; the play chain
// sets PlayDone at the catch (a rounding catch is done at once).
class DThrowCatchManager {
  public:
    explicit DThrowCatchManager(DefenseManager* cm);

    void Reset();
    // The catch of the throw decided from the entry: its Target catches what its Player throws, at
    // the entry's arrival.
    void Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime, bool onBaseCatch, bool throwWide,
               bool toEndMotion, bool tossCatch);
    // The catch of a rounding toss thrown at throwStartTime: 1 s, or longer past 20 m.
    void Setup_Rounding(DPlayer* player, DPlayer* pThrow, float throwStartTime);
    // The catch of a peer's throw with the peer's catch motion (motion 1 when unknown).
    void Setup_By_Network(const EventDefenderThrow& eThrow);
    void SelectMotion();
    // The catcher's catch state, delays and the "ThrowCatchType" parameter from the motion.
    void SetupMotion();
    void SetActionTime(float fTime) { Info.ActionTime = fTime; }
    void Update() {}

    float Time() const { return Info.ReachTime; }
    DPlayer* Player() const { return Info.Player; }
    MBaseType Base() const { return Info.TargetBase; }
    BallAttachType AttachType() const { return Info.AttachType; }

    bool SetupDone = false;
    bool PlayDone = false;  // the ball is caught
    DefenseManager* dManager;
    DThrowCatchInfo Info;
};

}  // namespace Zelt::Mechanism
