#pragma once
#include <array>
#include <limits>

#include "engine/Vector3.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/situation/MBaseType.h"

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;
class RunnerAI;

// The defence's expected times at every base and the choice of the base to play.
//
// ExpectTime_Simple fills one entry per base (Base1 to BaseH and Relay; CutMan stays cleared) for
// the fielder who holds, or is about to hold, the ball: a throw, a toss, a throw through the relay
// man, the holder running there, or a tag by a holder who owns the base, each with its start,
// release and arrival on the defence clock. A base without an owner keeps a cleared entry (Type
// None). A throw the thrower cannot make (the ball would stop short, or an outfielder needs more
// than 20 degrees of elevation) falls back to the relay man, then to the holder running. The
// choices compare each entry's time from now with the remaining time of the runner heading
// there: strictly earlier is a clear out, within Defense_Tight_Margin a tight play.
class DTimeExpectManager {
  public:
    static constexpr float kNever = std::numeric_limits<float>::max();

    explicit DTimeExpectManager(DefenseManager* manager);

    // Clears the table, the chosen base and the double-play set-up.
    void Reset();
    // Recomputes every entry for the holder p; nothing for null.
    void ExpectTime_Simple(DPlayer* p);
    // The entry to play, or null (the holder keeps the ball). userControl with arriveBase is a
    // base the user ordered; see the rules in the source.
    DBaseDefenseTimeInfo* SelectBestDefense_Situation(bool userControl, MBaseType arriveBase);
    // The lead-most clear out, else the lead-most tight play for an infielder, else the relay for
    // an outfielder (null when his catch goes to its end motion); null at three outs.
    DBaseDefenseTimeInfo* SelectBestDefense_General();
    // The entry of the base; null for None and outside the table.
    DBaseDefenseTimeInfo* GetExpectDefense(MBaseType base);
    const DBaseDefenseTimeInfo* GetExpectDefense(MBaseType base) const;
    // The entry's arrival on the clock; the largest float outside the table and for a base with
    // no play planned (Type None).
    float GetExpectTime(int base) const;
    // Seconds from now until the defence can make the play at the base, for the runner AI;
    // counted from the catch while a fly ball is still in the air. The largest float outside the
    // table and for a base with no play planned.
    float GetExpectTimeFromNow(int base, bool bRunnerForce) const;
    void Update(float) {}

    // Steps of the above.
    MBaseType CheckBestDefenseBase(MBaseType b, MBaseType prev, bool force);
    bool CheckWaitForFakeRunning() const;
    bool CheckOnlyRunnerThrow(MBaseType& target) const;
    bool CheckOnlyRunnerTag(MBaseType& target) const;
    bool ExpectTime_BaseOwner(DBaseDefenseTimeInfo& entry, MBaseType b, float start);
    void Setup_ExpectTime_Toss(DBaseDefenseTimeInfo& entry, float start, float dist, float ownerTime);
    bool Setup_ExpectTime_Throw(DBaseDefenseTimeInfo& entry, engine::Vector3 startPos, engine::Vector3 target,
                                float start, float startNoDelay, float ownerTime);
    bool Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo& entry, const DBaseDefenseTimeInfo* relayEntry,
                                        MBaseType targetBase, engine::Vector3 target);
    void Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo& entry, float arrival);

    DefenseManager* dManager;
    // Indexed by MBaseType; index None holds no entry.
    std::array<DBaseDefenseTimeInfo, 7> TimeExpectPerBase;
    MBaseType BestDefense = MBaseType::None;
    float StartTime = kNever;
    // A double play is under way: the first out is being made and SetupDoubleThrower, its
    // receiver, throws on to first base.
    bool SetupDouble = false;
    DPlayer* SetupDoubleThrower = nullptr;

  private:
    float CurTime() const;
    // The base's entry when a play is planned there, else null.
    const DBaseDefenseTimeInfo* PlannedEntry(int base) const;
    // The entry's time from now against the runner heading there.
    float Reach(MBaseType b, bool force) const;
    void ExpectTime_Base(DPlayer* p, MBaseType b, float start, float startNoDelay, engine::Vector3 startPos);
    DBaseDefenseTimeInfo* DoublePlay();
};

}  // namespace Zelt::Mechanism
