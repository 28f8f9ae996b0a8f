#pragma once
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/Vector3.h"
#include "foundation/EnumSlots.h"
#include "match/fielding/coordinator/DEFENSE_BASE_COVER_LEVEL.h"
#include "match/fielding/coordinator/FIELD_FORMATION_BEHAVIOUR.h"
#include "match/fielding/coordinator/FIELD_FORMATION_EVENT.h"
#include "match/fielding/decisions/DFieldFormationBehaviour.h"
#include "match/situation/MBaseType.h"
#include "tables/E_PLAYER_POSITION.h"

struct FormationData;

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;
class RunnerAI;
struct EventFormationBehav;

// Moves the fielders who do not play the ball. It keeps who owns each base (a primary owner who
// takes throws there and a secondary owner backing him up; Relay is the relay man), how far each
// base is covered, and per fielder one current and one reserved behaviour. The coordinator reports
// every phase of a pitch and a play as an event; the answers give fielders new behaviours, which
// the next PlayAct hands to the act manager and to the peer.
//
// Behaviours are decided only where IsFormationHost holds; elsewhere they arrive through
// RecieveFormationBehaviour. Times are defence-clock seconds.
class DFieldFormationManager {
  public:
    // Bases in the order they were first given an owner: lookups that can match twice (one
    // fielder owning two bases after a thrower's swap) find the earliest.
    using OwnerList = std::vector<std::pair<MBaseType, DPlayer*>>;

    explicit DFieldFormationManager(DefenseManager* cm) : dManager(cm) {}

    // Clears tough cover, both behaviour maps, the on-base times, the cover levels, ParameterBase
    // and CurEvent; with ResetBaseOwner also both owner lists.
    void Reset(bool ResetBaseOwner);
    void OnEvent(FIELD_FORMATION_EVENT eType);
    // Starts the reserves whose start has passed (of one fielder when given), then PlayAct.
    // Nothing due and nothing to play: the step would do nothing, host or not. A step for one
    // fielder finds due at most what a step for all would. Inline, as most steps stop here.
    void Update(float CurTime, DPlayer* thisPlayerOnly) {
        if (!behaviourToPlay && (ReservePlayerBehaviour.empty() || !(earliestReserve < CurTime))) return;
        UpdateDue(CurTime, thisPlayerOnly);
    }
    // Sends and plays every current behaviour not yet played.
    void PlayAct();

    // Replaces the fielder's behaviour and drops his reserve; None only clears both.
    void AddFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                               float startTime, int parameter);
    // Replaces the fielder's reserve; None only clears it.
    void ReserveFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action,
                                   engine::Vector3 targetPos, float startTime);
    // Starts a due reserve first; then the reserve left may start only before fTime, and is dropped
    // at once when fTime is before its start.
    void RemoveReserveFormationBehaviour(DPlayer* player, float fTime);
    // Plays a peer's behaviour as received; it is stored nowhere and sent nowhere.
    void RecieveFormationBehaviour(const EventFormationBehav& e);
    const DFieldFormationBehaviour* GetFormationBehaviour(const DPlayer* player) const;
    const DFieldFormationBehaviour* GetReserveFormationBehaviour(const DPlayer* player) const;

    DPlayer* GetBaseOwner(MBaseType base, bool bSecond) const;
    // A relay man given another base stops being the relay man; null removes the owner.
    void SetBaseOwner(MBaseType base, DPlayer* player);
    void SetSecondaryBaseOwner(MBaseType base, DPlayer* player);
    MBaseType GetOwnBase(const DPlayer* player) const;
    MBaseType GetSecondrayOwnBase(const DPlayer* player) const;
    // Drops him as the secondary owner of the first owned base where he is one.
    void RemoveFromSecondBase(const DPlayer* player);
    // Base None is ignored; level None removes the entry.
    void SetBaseCoverLevel(MBaseType base, DEFENSE_BASE_COVER_LEVEL level);
    DEFENSE_BASE_COVER_LEVEL GetBaseCoverLevel(MBaseType base) const;
    void SetOnBaseTime(MBaseType base, float time) { OnBaseTime[base] = time; }
    // The largest float when unknown.
    float GetOnBaseTime(MBaseType base) const;
    bool IsToughCoverNeed(MBaseType base) const { return NeedToughBaseCover.contains(base); }

    void SetRunnerParameterBase(MBaseType base) { ParameterBase = base; }
    FIELD_FORMATION_EVENT GetCurEvent() const { return CurEvent; }
    // This client decides the defence or plays a replay.
    bool IsFormationHost() const;
    // Places the fielders for a defensive shift: the row's spots, the first baseman on the bag
    // holding a runner on first and the third baseman at the bag with a runner on third when the
    // row asks for it; only the infielders for a home-run shift.
    void OnFormationShift(const FormationData& data, bool bHomerunFormation, RunnerAI* runner1B,
                          RunnerAI* runner3B);
    // Keeps the behaviours' times in place when the play clock restarts from CurTime.
    void ReCalcCurTime(float CurTime);
    bool Formation1BOnBase() const { return formation1BOnBase; }
    bool Formation3BOnBase() const { return formation3BOnBase; }

    DefenseManager* dManager;
    FIELD_FORMATION_EVENT CurEvent = FIELD_FORMATION_EVENT::None;
    MBaseType ParameterBase = MBaseType::None;
    const FormationData* CurFormationShiftData = nullptr;
    // The pitcher's reaction chosen at the hit, replayed as it was on a rewind.
    std::optional<DFieldFormationBehaviour> PitcherRecordedAction;

  private:
    float Now() const;
    void UpdateDue(float CurTime, DPlayer* thisPlayerOnly);
    // With stopFollows, the caller reserves a dash's stop itself right after adding the dash.
    void AddBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos,
                      float startTime, int parameter, bool stopFollows);
    void OnAfterBehavSetup(const DFieldFormationBehaviour& behav, bool stopFollows);
    void ReserveRelayMove(const DFieldFormationBehaviour& behav);
    void SetStandardBaseOwners();
    void SetHitBaseOwners();
    void OnPitcherThrowReady();
    void OnPitcherHold();
    void OnPitcherThrowMotionStart();
    void OnRunnerSteal();
    void OnWildPitch();
    void OnBatterHit(bool isRewind);
    void OnHitBallExpectDone();
    void OnHitBallCatch();
    void OnThrowDecision();
    void OnThrowBallStart();
    void OnThrowBallAfter();
    // The thrower of the planned throw, or null.
    DPlayer* Thrower() const;
    void SwapThrowerBase();
    void OnThrowBallCatchMiss();
    void OnDefenderRunToBase();
    // The fielder picking up a loose ball, while that pick-up is set up.
    DPlayer* LooseBallChaser() const;
    // The owners of home, third, second and first in that order: an owner who is missing or is
    // chasing the ball gives the base to his secondary; a base that needs tough cover gets it.
    void PromoteAndCoverToughBases(const DPlayer* chaser);
    void SetupPitcherMoundCheckExpection(FIELD_FORMATION_EVENT eType);
    void SetupToughCoverNeedBase();
    void CheckPitcherHustleAtion(bool isRewind);
    void CheckHustleAction(DPlayer* player);
    void CheckBackupDash(DPlayer* backup);
    void SetClearBase(MBaseType base);
    void SetCoverNextBase(MBaseType base);
    // The fielder is busy with the ball: holder, pending thrower, throw catcher, runner to a base
    // or tagger.
    bool IsOnBallPlay(const DPlayer* player) const;
    void GoDugout();

    std::set<MBaseType> NeedToughBaseCover;
    EnumSlots<MBaseType, DEFENSE_BASE_COVER_LEVEL, static_cast<std::size_t>(MBaseType::Max) + 1>
        BaseCoverLevel;
    OwnerList CurBaseOwner;
    OwnerList SecondaryBaseOwner;
    std::map<MBaseType, float> OnBaseTime;
    using BehaviourSlots = EnumSlots<E_PLAYER_POSITION, DFieldFormationBehaviour,
                                     static_cast<std::size_t>(E_PLAYER_POSITION::TOTAL)>;
    BehaviourSlots PlayerBehaviour;
    // A behaviour was added since PlayAct last walked them: most steps add none.
    bool behaviourToPlay = false;
    BehaviourSlots ReservePlayerBehaviour;
    // No reserve starts before this: a step up to it finds none due. Taking one out leaves it as it
    // was, which only asks the walk again; a walk that starts none sets it afresh.
    float earliestReserve = std::numeric_limits<float>::infinity();
    float EarliestReserve();
    bool formation1BOnBase = false;
    bool formation3BOnBase = false;
};

}  // namespace Zelt::Mechanism
