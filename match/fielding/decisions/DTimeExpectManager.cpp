/*
 * Builds a table of what the defence could do at each base with the ball in one fielder's hands,
 * then picks the entry worth playing by racing it against the runners. ExpectTime_Simple must run
 * for the current holder before a selection, because the SelectBestDefense methods read what it
 * left behind. The selection tries special situations first and ends in the general rule, which
 * passes a clear out through BestDefense and a tight play through a return value. SetupDouble and
 * SetupDoubleThrower outlive a selection, so that the next holder can finish a double play.
 */
#include "match/fielding/decisions/DTimeExpectManager.h"

#include <algorithm>

#include "engine/Mathf.h"
#include "engine/Random.h"
#include "match/fielding/DThrowFunc.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationFunction.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTimeExpectFunc.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Option.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"
#include "match/situation/InfoContainer.h"

namespace Zelt::Mechanism {

namespace {

using B = MBaseType;
using S = DEFENSE_STATE_TYPE;

// Ordered from second to home: loops that overwrite an earlier result end up with the runner
// nearest to scoring.
constexpr B kLeadBases[] = {B::Base2, B::Base3, B::BaseH};
// Fixed margins of the wait for a runner who may only be faking his run.
constexpr float kFakeRunMargin = 0.25f;
constexpr float kFakeRunDistance = 10.0f;

RunnerAI* Runner(B b) { return AIFunc::GetBaseAheadRunner(b, false); }
float Remain(B b) { return AIFunc::GetRunnerRemainTime(b); }
// Neither out nor scored.
bool InPlay(const RunnerAI* r) { return r && !r->isOut && !r->isScore; }
// Still on his way: in play and not arrived.
bool Live(const RunnerAI* r) { return InPlay(r) && !r->isBaseReach; }
// The batter-runner has not reached first, or still stands in the box.
bool ToFirst(const RunnerAI* r) { return !r->isBaseReach || r->runState == runDirection::OnBatterBox; }
bool IsInfielder(const DPlayer* p) { return p && p->isInfielder(); }

engine::Vector3 Foot(const RunnerAI* r) {
    const ActorObject* model = r ? r->model() : nullptr;
    return model ? model->GetFootStepPos_YZero() : engine::Vector3::zero();
}

int OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info ? info->outCount : 0;
}

bool StealOrHoldOrWildPitch() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->StealOrHoldOrWildPitch;
}

bool TossDisabled() {
    const Option* option = Instance::OPTION();
    return option && option->GetFlag(Option::Flag::Disable_Toss);
}

}  // namespace

DTimeExpectManager::DTimeExpectManager(DefenseManager* manager) : dManager(manager) { Reset(); }

void DTimeExpectManager::Reset() {
    for (DBaseDefenseTimeInfo& entry : TimeExpectPerBase) entry.Init();
    SetupDouble = false;
    BestDefense = B::None;
    StartTime = kNever;
    SetupDoubleThrower = nullptr;
}

float DTimeExpectManager::CurTime() const { return dManager ? dManager->CurTime() : 0.0f; }

// Index 0 is refused along with anything past the end, so B::None gives null. Callers that pass a
// fixed base from the table rely on a non-null result and dereference it at once.
DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType base) {
    const int idx = static_cast<int>(base);
    return idx >= 1 && idx < static_cast<int>(TimeExpectPerBase.size()) ? &TimeExpectPerBase[idx] : nullptr;
}

const DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType base) const {
    return const_cast<DTimeExpectManager*>(this)->GetExpectDefense(base);
}

const DBaseDefenseTimeInfo* DTimeExpectManager::PlannedEntry(int base) const {
    const DBaseDefenseTimeInfo* entry = GetExpectDefense(static_cast<B>(base));
    return entry && entry->Type != S::None ? entry : nullptr;
}

float DTimeExpectManager::GetExpectTime(int base) const {
    const DBaseDefenseTimeInfo* entry = PlannedEntry(base);
    return entry ? entry->GetReachTime(CurTime()) : kNever;
}

float DTimeExpectManager::GetExpectTimeFromNow(int base, bool bRunnerForce) const {
    const DBaseDefenseTimeInfo* entry = PlannedEntry(base);
    if (!entry) return kNever;
    const DHitCatchManager* hitCatch = dManager ? dManager->HIT_CATCH_MANAGER() : nullptr;
    if (hitCatch && hitCatch->SetupDone && !hitCatch->PlayDone && hitCatch->Info && hitCatch->Info->IsFly) {
        // The ball is still in the air: the play can only start at the catch.
        const float now = hitCatch->Time();
        return entry->Type == S::ThrowToRelay ? entry->GetRelayExpectTimeFromNow(now, bRunnerForce)
                                              : entry->GetReachTimeFromNow(now, bRunnerForce);
    }
    return entry->GetReachTimeFromNow(CurTime(), bRunnerForce);
}

// --- the table

void DTimeExpectManager::ExpectTime_Simple(DPlayer* p) {
    if (!p) return;
    float start = 0, startNoDelay = 0;
    DTimeExpectFunc::CalcPlayerDefenseStartTime(p, CurTime(), start, startNoDelay);
    const engine::Vector3 startPos = DTimeExpectFunc::CalcPlayerDefenseStartPos(p);
    // The relay entry first: every base may fall back on it.
    for (B b : {B::Relay, B::BaseH, B::Base3, B::Base2, B::Base1})
        ExpectTime_Base(p, b, start, startNoDelay, startPos);
}

void DTimeExpectManager::ExpectTime_Base(DPlayer* p, MBaseType b, float start, float startNoDelay,
                                         engine::Vector3 startPos) {
    DBaseDefenseTimeInfo& entry = *GetExpectDefense(b);
    entry.Init();
    DPlayer* owner = dManager->FIELD_FORMATION_MANAGER()->GetBaseOwner(b, false);
    if (!owner) return;
    const RunnerAI* runner = Runner(b);
    const DHitCatchManager& hitCatch = *dManager->HIT_CATCH_MANAGER();
    entry.Player = p;
    entry.Hold = p->State == S::PitcherHold;
    entry.CatcherStealThrow = p->State == S::CatcherCatch;
    entry.PlayerOnRunningCatch = hitCatch.IsOnRunningCatch();
    entry.RunCatchMoveVector = hitCatch.GetMoveVector();
    entry.tagNeed = Live(runner) && !runner->isForce;
    // The owner first gets the chance to play the base from where he is. If that fails, the p !=
    // owner test below keeps him from throwing to himself, and he runs.
    if (p == owner && ExpectTime_BaseOwner(entry, b, start)) return;

    const engine::Vector3 target = DTimeExpectFunc::GetDefenseTargetPos(owner, b);
    entry.Base = b;
    entry.StartTime = start;
    const float selfRun = DFieldFormationFunction::Calc_SafeZoneSpeed(startPos, target, p);
    const float ownerTime = DTimeExpectFunc::GetBaseCoverTime(b, CurTime(), owner->GetFootStepPos(), target);
    const float dist = engine::Vector3::Distance(startPos, target);
    // Throwing has to be worth it: the target is far enough away, and the owner gets there no
    // later than the holder would by himself. With start 3.0 and a run of 1.2 the holder arrives
    // at 4.2, so an owner there at 3.8 is thrown to, while one due at 4.5 leaves the holder to
    // run.
    if (dist >= DDefine::Min_Throw_Dist && start + selfRun >= ownerTime && p != owner) {
        entry.Target = owner;
        // With tosses disabled a short distance is not turned into a full throw; control drops to
        // the run below, which puts the holder back as Target.
        if (dist < DDefine::Toss_Distance) {
            if (!TossDisabled()) {
                Setup_ExpectTime_Toss(entry, startNoDelay, dist, ownerTime);
                return;
            }
        } else if (Setup_ExpectTime_Throw(entry, startPos, target, start, startNoDelay, ownerTime) ||
                   Setup_ExpectTime_Throw_ToRelay(entry, GetExpectDefense(B::Relay), b, target)) {
            return;
        }
    }
    Setup_ExpectTime_RuntoBase(entry, start + selfRun);
}

// True means that nothing more is to be planned; false sends the caller on to the run. A holder
// with the ball who needs a tag but stands beyond Default_Tag_Dist walks back to the base; nearer,
// or with no tag needed, he plays it after Default_Tag_Ready_Time.
bool DTimeExpectManager::ExpectTime_BaseOwner(DBaseDefenseTimeInfo& entry, MBaseType b, float start) {
    DPlayer* p = entry.Player;
    const engine::Vector3 basePos = Utility::GetBasePos(b);
    switch (p->State) {
        case S::CatcherCatch:
        case S::HaveBall:
            if (entry.tagNeed &&
                engine::Vector3::Distance(p->GetFootStepPos(), basePos) > DDefine::Default_Tag_Dist) {
                entry.Target = p;
                entry.Base = b;
                entry.StartTime = entry.ActionStartTime = start;
                entry.ReachTime = DFieldFormationFunction::Calc_WalkBaseCover(p->GetFootStepPos(), basePos);
                entry.RunForTag = true;
                entry.Type = S::RunToBase;
                return true;
            }
            break;
        case S::RunToBase:
            return true;
        case S::ThrowCatch: {
            const DThrowCatchInfo& caught = dManager->THROW_CATCH_MANAGER()->Info;
            if (caught.TargetBase < B::Base1 || caught.TargetBase > B::BaseH || !caught.OnBaseCatch)
                return false;
            break;
        }
        default:
            return false;
    }
    entry.Base = b;
    entry.StartTime = entry.ActionStartTime = start;
    entry.ReachTime = DDefine::Default_Tag_Ready_Time;
    entry.Type = S::Tag;
    return true;
}

void DTimeExpectManager::Setup_ExpectTime_Toss(DBaseDefenseTimeInfo& entry, float start, float dist,
                                               float ownerTime) {
    const float along = std::clamp(
        (dist - DDefine::Min_Throw_Dist) / (DDefine::Toss_Distance - DDefine::Min_Throw_Dist), 0.0f, 1.0f);
    const float flight = engine::Mathf::Lerp(DDefine::Toss_ThrowTime_Min, DDefine::Toss_ThrowTime_Max, along);
    entry.StartTime = start;
    entry.ActionStartTime = start + DDefine::Toss_Motion_Time;
    entry.Type = S::Throw;
    entry.Toss = entry.CancelDelay = true;
    // Whichever is later, ball or receiver, sets the reach. With start 2.0, release 2.3 and flight
    // 0.4 the ball is there at 2.7. A receiver due at 3.0 gives a reach of 1.0 and takes it on the
    // run, while one who was in place long before gives 0.7.
    if (entry.ActionStartTime + flight > ownerTime + DDefine::Throw_Catch_Motion_Time) {
        entry.ReachTime = entry.ActionStartTime + flight - start;
    } else {
        // The receiver is still on his way: he takes the ball on the move.
        entry.ReachTime = ownerTime - start;
        entry.ThrowTargetRunCatch = true;
    }
}

bool DTimeExpectManager::Setup_ExpectTime_Throw(DBaseDefenseTimeInfo& entry, engine::Vector3 startPos,
                                                engine::Vector3 target, float start, float startNoDelay,
                                                float ownerTime) {
    float flight = kNever;
    if (!DThrowFunc::CalcThrowTime(entry.Player, startPos, target, entry.Base, flight, false)) return false;
    if (entry.PlayerOnRunningCatch &&
        DThrowFunc::RunningThrowPossible(entry.Player, entry.RunCatchMoveVector, target, entry.throwLRAngle))
        entry.CancelDelay = true;
    float a = start;
    // Throwing on the run drops the rest of the catch delay but keeps a minimum after the catch
    // itself. The test makes sure that this can only bring the start forward.
    if (entry.CancelDelay && startNoDelay + DDefine::Minimum_Catch_Delay < start)
        a = startNoDelay + DDefine::Minimum_Catch_Delay;
    const float motion =
        entry.Player->isInfielder() ? DDefine::General_Throw_Time_Infield : DDefine::General_Throw_Time;
    const float distance = engine::Vector3::Distance(startPos, target);
    if (distance > DDefine::Throw_Tough_Dist) {
        const float along = std::clamp((distance - DDefine::Throw_Tough_Dist) /
                                           (DDefine::Throw_Tough_Max_Dist - DDefine::Throw_Tough_Dist),
                                       0.0f, 1.0f);
        const float chance =
            engine::Mathf::Lerp(DDefine::OneBound_Probability, DDefine::OneBound_Max_Probability, along);
        entry.ThrowBound = chance > static_cast<float>(engine::Random::Range(0, 100));
    }
    float arrival = a + motion + flight;
    if (arrival < ownerTime + DDefine::Throw_Catch_Motion_Time) {
        // The ball would beat the receiver to the base: he catches on the move when he gets there.
        entry.CancelDelay = false;
        entry.ThrowTargetRunCatch = true;
        arrival = ownerTime;
        // Hurrying gains nothing when the receiver is the late one, so the start goes back to the
        // end of the full delay.
        a = start;
    }
    entry.StartTime = a;
    entry.ActionStartTime = a + motion;
    entry.ReachTime = arrival - start;
    entry.Type = S::Throw;
    return true;
}

bool DTimeExpectManager::Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo& entry,
                                                        const DBaseDefenseTimeInfo* relayEntry,
                                                        MBaseType targetBase, engine::Vector3 target) {
    // An infielder does not go through the relay man, and the relay's own entry cannot be routed
    // through itself. The relay entry must be filled before this call, as its times and receiver
    // are copied.
    if (!relayEntry || IsInfielder(entry.Player) || !relayEntry->Target || entry.Base == B::Relay)
        return false;
    entry.Base = B::Relay;
    entry.Type = S::ThrowToRelay;
    entry.StartTime = relayEntry->StartTime;
    entry.ActionStartTime = relayEntry->ActionStartTime;
    entry.TimeDiff = relayEntry->TimeDiff;
    entry.ReachTime = relayEntry->ReachTime;
    entry.Target = relayEntry->Target;
    float onward = kNever;
    // RelayExpectTime is the clock time at which the ball reaches the real base after the second
    // throw. A relay start of 2.0, a reach of 1.5 and an onward flight of 1.0 give 4.5, plus the
    // relay man's catch delay and throwing time. If he cannot make that throw, the first leg is
    // still planned.
    entry.RelayExpectTime = DThrowFunc::CalcThrowTime(entry.Target, entry.Target->GetFootStepPos(), target,
                                                      targetBase, onward, false)
                                ? entry.StartTime + entry.ReachTime + onward + DDefine::General_Throw_Time +
                                      DDefine::Throw_Catch_Delay
                                : kNever;
    return true;
}

void DTimeExpectManager::Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo& entry, float arrival) {
    entry.Target = entry.Player;
    entry.ActionStartTime = entry.StartTime;
    // ReachTime is a duration, so the start is taken off the clock time of arrival: 3.5 with
    // StartTime 2.0 gives 1.5.
    entry.ReachTime = arrival - entry.StartTime;
    entry.RunForTag = entry.tagNeed;
    entry.Type = S::RunToBase;
}

// --- the choices

float DTimeExpectManager::Reach(MBaseType b, bool force) const {
    return GetExpectDefense(b)->GetReachTimeFromNow(CurTime(), force);
}

// Sorts one race into three results. A reach below the runner's time is a clear out and goes into
// BestDefense; a tie or a loss by less than Defense_Tight_Margin returns b as the new tight
// candidate; anything else returns prev. With a margin of 0.3 and 3.0 left for the runner, 2.9 is
// clear, 3.2 is tight and 3.4 is dropped. The caller goes from first to home, so a later base
// overwrites an earlier one.
MBaseType DTimeExpectManager::CheckBestDefenseBase(MBaseType b, MBaseType prev, bool force) {
    const float reach = Reach(b, force);
    const float remain = Remain(b);
    if (reach < remain) {
        BestDefense = b;
        return prev;
    }
    return reach - DDefine::Defense_Tight_Margin < remain ? b : prev;
}

DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_General() {
    BestDefense = B::None;
    if (OutCount() > 2) return nullptr;
    B prev = B::None;
    const RunnerAI* batter = Runner(B::Base1);
    if (InPlay(batter) && ToFirst(batter) && IsInfielder(GetExpectDefense(B::Base1)->Player) &&
        !(batter->runState == runDirection::OnBatterBox && StealOrHoldOrWildPitch()))
        prev = CheckBestDefenseBase(B::Base1, prev, batter->isForce);
    for (B b : kLeadBases)
        if (const RunnerAI* runner = Runner(b); Live(runner))
            prev = CheckBestDefenseBase(b, prev, runner->isForce);
    if (BestDefense == B::None) {
        if (!IsInfielder(dManager->GetDPlayer(dManager->BallHavePlayer()))) {
            if (dManager->HIT_CATCH_MANAGER()->IsToEndMotion()) return nullptr;
            BestDefense = B::Relay;
        } else if (prev != B::None) {
            BestDefense = prev;
        }
    }
    // BestDefense can still be B::None here, when an infielder has neither a clear nor a tight
    // play; the lookup then gives null.
    return GetExpectDefense(BestDefense);
}

// The order of the rules is their priority: the user's base, the third out at first, the second
// half of a double play, a new double play, waiting for a fake run, a lone runner, and last the
// general choice. A steal, hold or wild pitch skips the four from the third out to the fake run.
// Returns before the general choice leave BestDefense at B::None, so go by the returned pointer.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_Situation(bool userControl,
                                                                      MBaseType arriveBase) {
    BestDefense = B::None;
    if (OutCount() > 2) return nullptr;
    if (userControl && arriveBase >= B::Base1 && arriveBase <= B::BaseH) {
        const RunnerAI* runner = Runner(arriveBase);
        DBaseDefenseTimeInfo* entry = GetExpectDefense(arriveBase);
        // The user's base is accepted here only as a tag by the holder himself on a runner who is
        // not forced, and a tight play is enough. Otherwise the order has no effect on the rules
        // below.
        if (Live(runner) && !runner->isForce && entry->Type == S::Tag &&
            Reach(arriveBase, false) - DDefine::Defense_Tight_Margin < Remain(arriveBase))
            return entry;
    }
    const RunnerAI* batter = Runner(B::Base1);
    DBaseDefenseTimeInfo* first = GetExpectDefense(B::Base1);
    if (!StealOrHoldOrWildPitch()) {
        if (OutCount() == 2 && InPlay(batter) && ToFirst(batter) && IsInfielder(first->Player) &&
            Reach(B::Base1, batter->isForce) < Remain(B::Base1))
            return first;
        // The table has to belong to the pivot by now, which the match with the thrower confirms.
        // The set-up is cleared before the race is tested, so it gets one attempt, and a lost race
        // falls through to the other rules.
        if (SetupDouble && SetupDoubleThrower == first->Player) {
            SetupDouble = false;
            SetupDoubleThrower = nullptr;
            if (batter && !batter->isScore && ToFirst(batter) &&
                Remain(B::Base1) > Reach(B::Base1, batter->isForce))
                return first;
        }
        if (DBaseDefenseTimeInfo* doublePlay = DoublePlay()) return doublePlay;
        if (CheckWaitForFakeRunning()) return nullptr;
    }
    B target = B::None;
    if (CheckOnlyRunnerThrow(target) && IsInfielder(GetExpectDefense(target)->Player))
        return GetExpectDefense(target);
    if (CheckOnlyRunnerTag(target) && IsInfielder(GetExpectDefense(target)->Player))
        return GetExpectDefense(target);
    return SelectBestDefense_General();
}

// The first out at second (or home) and the pivot's throw on to first, when both beat the runners.
DBaseDefenseTimeInfo* DTimeExpectManager::DoublePlay() {
    const RunnerAI* batter = Runner(B::Base1);
    if (!InPlay(batter) || !batter->isForce || !ToFirst(batter)) return nullptr;
    const engine::Vector3 firstPos = Utility::GetBasePos(B::Base1);
    // Tests both halves of a double play through one lead base. The lead runner must be forced and
    // beaten, and the whole chain up to the ball's arrival at first must take less than the
    // batter's remaining time. A reach of 1.0, margin and motion of 0.8 together and a flight of
    // 0.9 total 2.7, which works against 3.0 but not against 2.6.
    auto chain = [&](B lead, float& total) {
        const RunnerAI* runner = Runner(lead);
        if (!Live(runner) || !runner->isForce) return false;
        const float reach = Reach(lead, true);
        if (!(reach < Remain(lead))) return false;
        float onward = kNever;
        if (!DThrowFunc::CalcThrowTime(GetExpectDefense(lead)->Target, Utility::GetBasePos(lead), firstPos,
                                       B::Base1, onward, true))
            return false;
        total = reach + DDefine::Defense_Tight_Margin + DThrowFunc::CalcThrowMotionTime() + onward;
        return total < Remain(B::Base1);
    };
    float viaSecond = kNever, viaHome = kNever;
    const bool second = chain(B::Base2, viaSecond);
    const bool home = chain(B::BaseH, viaHome);
    if (!second && !home) return nullptr;
    // Second is preferred when it works. Home is chosen if second fails, or with nobody out when
    // both work and home is faster: totals of 2.6 through home and 2.8 through second pick home at
    // no outs, but second at one out.
    const B chosen =
        (OutCount() == 0 && second && home && viaHome < viaSecond) || !second ? B::BaseH : B::Base2;
    DBaseDefenseTimeInfo* entry = GetExpectDefense(chosen);
    SetupDouble = true;
    SetupDoubleThrower = entry->Target;
    return entry;
}

bool DTimeExpectManager::CheckWaitForFakeRunning() const {
    // A runner who would be out by a margin and is still far from the base may only be faking:
    // the holder waits while another runner is a sure out anyway.
    auto faking = [&](B b, const RunnerAI* runner) {
        return Live(runner) && !runner->isForce && Remain(b) > Reach(b, false) + kFakeRunMargin &&
               DPlayerFunc::Distance(Foot(runner), Utility::GetBasePos(b)) > kFakeRunDistance;
    };
    const RunnerAI* first = Runner(B::Base1);
    const RunnerAI* second = Runner(B::Base2);
    const bool outAtFirst = Live(first) && Reach(B::Base1, first->isForce) < Remain(B::Base1);
    const bool outAtSecond = Live(second) && Reach(B::Base2, second->isForce) < Remain(B::Base2);
    if (faking(B::BaseH, Runner(B::BaseH)) && (outAtFirst || outAtSecond)) return true;
    return faking(B::Base3, Runner(B::Base3)) && outAtFirst;
}

// Accepts a throw at a lone unforced runner. The moving count includes first base, so a batter
// still running rules it out, and lead makes sure that no runner in play is further ahead, even
// one who has already arrived. The target is written only on success.
bool DTimeExpectManager::CheckOnlyRunnerThrow(MBaseType& target) const {
    int moving = 0;
    for (B b : {B::Base1, B::Base2, B::Base3, B::BaseH}) moving += Live(Runner(b)) ? 1 : 0;
    B lead = B::None, candidate = B::None;
    for (B b : kLeadBases) {
        const RunnerAI* runner = Runner(b);
        if (!InPlay(runner)) continue;
        lead = b;
        const DBaseDefenseTimeInfo& entry = *GetExpectDefense(b);
        if (Live(runner) && !runner->isForce && entry.Type == S::Throw && entry.Player) candidate = b;
    }
    if (candidate == B::None || lead != candidate || moving != 1) return false;
    target = candidate;
    return true;
}

// Looks for a tag by a holder whose state is still ThrowCatch, on a runner not in
// isBaseCatchOutState. Such a runner counts as moving even after he has arrived, because the tag
// is still to be made; the total must then be exactly one.
bool DTimeExpectManager::CheckOnlyRunnerTag(MBaseType& target) const {
    int moving = Live(Runner(B::Base1)) ? 1 : 0;
    B candidate = B::None;
    for (B b : kLeadBases) {
        const RunnerAI* runner = Runner(b);
        if (!InPlay(runner)) continue;
        const DBaseDefenseTimeInfo& entry = *GetExpectDefense(b);
        const bool selected = entry.Type == S::Tag && entry.Player && entry.Player->State == S::ThrowCatch &&
                              !runner->isBaseCatchOutState();
        if (selected) candidate = b;
        if (!runner->isBaseReach || selected) ++moving;
    }
    if (candidate == B::None || moving != 1) return false;
    target = candidate;
    return true;
}

}  // namespace Zelt::Mechanism
