/*
 * Turns match events into movements for the fielders and settles who owns each base, who stands
 * second for it and who relays. OnEvent updates the owners first, then, on the client that hosts
 * the formation, hands the event to a handler that picks behaviours. A behaviour goes into the
 * slot of the fielder's role, replaces what he had, and through OnAfterBehavSetup sets his base's
 * cover level and arrival time and reserves his next step. UpdateDue starts reserves whose time
 * has passed, and PlayAct sends and acts out each new behaviour once. Since adding a behaviour
 * drops the fielder's reserve, a handler must reserve its own follow-up after adding.
 */
#include "match/fielding/decisions/DFieldFormationManager.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/acts/DActManager.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationFunction.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/EventFormationBehav.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "match/situation/InfoContainer.h"
#include "tables/DefenseFormationTBL.h"

namespace Zelt::Mechanism {

namespace {

using B = FIELD_FORMATION_BEHAVIOUR;
using E = FIELD_FORMATION_EVENT;
using L = DEFENSE_BASE_COVER_LEVEL;
using P = E_PLAYER_POSITION;
using engine::Vector3;

// Largest finite float: the arrival time of a base nobody is timed for, and the starting value of
// the nearest-fielder searches.
constexpr float kNever = std::numeric_limits<float>::max();
// The walk order for handing out covers, with home served before the other bases.
constexpr MBaseType kBasesHomeFirst[] = {MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2,
                                         MBaseType::Base1};
// SwapThrowerBase keeps the last base that qualifies, so in this order a base nearer home wins.
constexpr MBaseType kBasesFirstHome[] = {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3,
                                         MBaseType::BaseH};

// Null means the base has no owner. Put keeps one entry per base, so the first match is the only
// one.
DPlayer* Find(const DFieldFormationManager::OwnerList& list, MBaseType base) {
    for (const auto& [b, player] : list)
        if (b == base) return player;
    return nullptr;
}

// A null player removes the entry. An existing entry is changed in place, so the list keeps its
// order, which GetOwnBase and GetSecondrayOwnBase depend on when a fielder is listed twice.
void Put(DFieldFormationManager::OwnerList& list, MBaseType base, DPlayer* player) {
    auto it = std::find_if(list.begin(), list.end(), [base](const auto& e) { return e.first == base; });
    if (!player) {
        if (it != list.end()) list.erase(it);
    } else if (it != list.end()) {
        it->second = player;
    } else {
        list.emplace_back(base, player);
    }
}

// Null gives ePP_NONE, so results of a lookup can be passed on without a check.
P RoleOf(const DPlayer* player) { return player ? player->DefenseRole() : P::ePP_NONE; }

// A fielder without a behaviour reads as B::None, which lets callers compare actions directly.
B ActionOf(const DFieldFormationBehaviour* behav) { return behav ? behav->actionType : B::None; }

// True from the moment a play is set up until it has been played out.
bool Pending(bool setupDone, bool playDone) { return setupDone && !playDone; }

const InfoContainer* Info() { return Instance::INFO_CONTAINER(); }

// Without match info the type is None, which the handlers treat like a ball without a catch.
HITBALL_CATCH_TYPE HitBallCatchType() {
    const InfoContainer* info = Info();
    return info ? info->hitBallCatchType : HITBALL_CATCH_TYPE::None;
}

// HomeRun is not among these, so callers that care about it test for it themselves.
bool IsOutfieldBall(HITBALL_CATCH_TYPE type) {
    using H = HITBALL_CATCH_TYPE;
    return type == H::EasyOutfieldFly_Short || type == H::EasyOutfieldFly_Long ||
           type == H::HardOutfieldFly || type == H::OutfieldHit_Short || type == H::OutfieldHit_Long;
}

// Null without an offence manager, which SetupToughCoverNeedBase reads as an empty base.
RunnerAI* RunnerOf(P role) {
    const OffenseManager* offence = Instance::OFFENSE_MANAGER();
    return offence ? offence->GetRunner(role) : nullptr;
}

}  // namespace

// --- bookkeeping

float DFieldFormationManager::Now() const { return dManager ? dManager->CurTime() : 0.0f; }

// Only the client in control of the defence, or a replay, may add, reserve or start behaviours.
// The adding methods check this themselves, so a handler's call elsewhere changes nothing.
bool DFieldFormationManager::IsFormationHost() const {
    return dManager && (dManager->IsMyClientControl() || dManager->IsReplayPlaying());
}

// Owners survive when ResetBaseOwner is false. CurEvent is cleared too, so a caller that resets in
// the middle of an event must set it again. PitcherRecordedAction is left alone, because a rewind
// of the hit still needs it.
void DFieldFormationManager::Reset(bool ResetBaseOwner) {
    if (ResetBaseOwner) {
        CurBaseOwner.clear();
        SecondaryBaseOwner.clear();
    }
    NeedToughBaseCover.clear();
    PlayerBehaviour.clear();
    ReservePlayerBehaviour.clear();
    earliestReserve = std::numeric_limits<float>::infinity();
    OnBaseTime.clear();
    BaseCoverLevel.clear();
    ParameterBase = MBaseType::None;
    CurEvent = E::None;
}

DPlayer* DFieldFormationManager::GetBaseOwner(MBaseType base, bool bSecond) const {
    return Find(bSecond ? SecondaryBaseOwner : CurBaseOwner, base);
}

// A null player leaves the base without an owner. Owning a base and being the relay man exclude
// each other in one direction: the relay man who is given a base gives up the relay.
void DFieldFormationManager::SetBaseOwner(MBaseType base, DPlayer* player) {
    if (player && base != MBaseType::Relay && Find(CurBaseOwner, MBaseType::Relay) == player)
        Put(CurBaseOwner, MBaseType::Relay, nullptr);
    Put(CurBaseOwner, base, player);
}

void DFieldFormationManager::SetSecondaryBaseOwner(MBaseType base, DPlayer* player) {
    Put(SecondaryBaseOwner, base, player);
}

// Returns the first entry in list order, and Relay counts as a base here. A null player gets None.
MBaseType DFieldFormationManager::GetOwnBase(const DPlayer* player) const {
    if (!player) return MBaseType::None;
    for (const auto& [base, owner] : CurBaseOwner)
        if (owner == player) return base;
    return MBaseType::None;
}

// Keeps the last match, unlike GetOwnBase. With the standard owners the pitcher is second at first
// and at home, so he gets BaseH; the shortstop, second at second and third, gets Base3.
MBaseType DFieldFormationManager::GetSecondrayOwnBase(const DPlayer* player) const {
    MBaseType found = MBaseType::None;
    if (!player) return found;
    for (const auto& [base, owner] : SecondaryBaseOwner)
        if (owner == player) found = base;
    return found;
}

// Clears at most one entry, in the order of CurBaseOwner, and passes over bases without an owner.
// With the standard owners the pitcher loses first base and stays second at home. The loop walks
// one list and changes the other, so the removal does not disturb it.
void DFieldFormationManager::RemoveFromSecondBase(const DPlayer* player) {
    if (!player) return;
    for (const auto& [base, owner] : CurBaseOwner) {
        if (Find(SecondaryBaseOwner, base) != player) continue;
        Put(SecondaryBaseOwner, base, nullptr);
        return;
    }
}

// Level None is stored as a missing entry, matching GetBaseCoverLevel. Base None is ignored, so a
// fielder without a base can be passed through here.
void DFieldFormationManager::SetBaseCoverLevel(MBaseType base, DEFENSE_BASE_COVER_LEVEL level) {
    if (base == MBaseType::None) return;
    if (level == L::None)
        BaseCoverLevel.erase(base);
    else
        BaseCoverLevel.set(base, level);
}

DEFENSE_BASE_COVER_LEVEL DFieldFormationManager::GetBaseCoverLevel(MBaseType base) const {
    const DEFENSE_BASE_COVER_LEVEL* level = BaseCoverLevel.find(base);
    return level ? *level : L::None;
}

// A base without an entry is reached at kNever, which compares as later than other finite times.
float DFieldFormationManager::GetOnBaseTime(MBaseType base) const {
    auto it = OnBaseTime.find(base);
    return it == OnBaseTime.end() ? kNever : it->second;
}

// Slots go by defence role and not by player pointer.
const DFieldFormationBehaviour* DFieldFormationManager::GetFormationBehaviour(const DPlayer* player) const {
    return player ? PlayerBehaviour.find(RoleOf(player)) : nullptr;
}

const DFieldFormationBehaviour* DFieldFormationManager::GetReserveFormationBehaviour(
    const DPlayer* player) const {
    return player ? ReservePlayerBehaviour.find(RoleOf(player)) : nullptr;
}

// Moves the stored times to a clock set back by CurTime. With CurTime 3, a behaviour running from
// 2 to 4.5 now runs from -1 to 1.5, and a reserve due at 5 is due at 2.
void DFieldFormationManager::ReCalcCurTime(float CurTime) {
    PlayerBehaviour.forEach([&](DFieldFormationBehaviour& behav) {
        behav.startTime -= CurTime;
        behav.endTime -= CurTime;
    });
    ReservePlayerBehaviour.forEach([&](DFieldFormationBehaviour& behav) { behav.startTime -= CurTime; });
    // earliestReserve is derived from the start times just moved, so it has to be found again.
    earliestReserve = EarliestReserve();
}

// --- behaviours

void DFieldFormationManager::AddFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action,
                                                   Vector3 targetPos, float startTime, int parameter) {
    AddBehaviour(player, action, targetPos, startTime, parameter, false);
}

// One behaviour per role: adding replaces the old one and its reserve, and B::None just clears
// both. With stopFollows the caller promises to reserve the end of a dash himself, which spares
// OnAfterBehavSetup the question to the ball.
void DFieldFormationManager::AddBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action,
                                          Vector3 targetPos, float startTime, int parameter,
                                          bool stopFollows) {
    if (!IsFormationHost() || !player) return;
    const P role = RoleOf(player);
    PlayerBehaviour.erase(role);
    // Dropped before OnAfterBehavSetup runs, since that reserves the new behaviour's next step in
    // the same slot.
    ReservePlayerBehaviour.erase(role);
    if (action == B::None) return;
    auto& behav =
        PlayerBehaviour.set(role, DFieldFormationBehaviour(player, action, targetPos, startTime, parameter));
    // PlayAct returns at once without this flag, so the new behaviour would not be sent or acted
    // out.
    behaviourToPlay = true;
    OnAfterBehavSetup(behav, stopFollows);
}

// One reserve per role, the latest replacing the earlier; B::None cancels it. Erasing may leave
// earliestReserve lower than the real earliest start until UpdateDue counts again, but it is not
// left too high.
void DFieldFormationManager::ReserveFormationBehaviour(DPlayer* player, FIELD_FORMATION_BEHAVIOUR action,
                                                       Vector3 targetPos, float startTime) {
    if (!IsFormationHost() || !player) return;
    const P role = RoleOf(player);
    ReservePlayerBehaviour.erase(role);
    if (action == B::None) return;
    const auto& reserve =
        ReservePlayerBehaviour.set(role, DFieldFormationBehaviour(player, action, targetPos, startTime, -1));
    // A start that is not a number is never due, and is passed by here as by the walk.
    if (reserve.startTime < earliestReserve) earliestReserve = reserve.startTime;
}

// Puts a deadline on the fielder's reserve. With fTime 2.0, a reserve starting at 2.5 is dropped
// here, while one starting at 1.8 stays and is played if UpdateDue sees it before 2.0.
void DFieldFormationManager::RemoveReserveFormationBehaviour(DPlayer* player, float fTime) {
    if (!IsFormationHost() || !player) return;
    // Brings this fielder up to date first, so the deadline applies to the step he has waiting
    // after that. The reserve is looked up only afterwards because the slot may have changed.
    Update(Now(), player);
    DFieldFormationBehaviour* reserve = ReservePlayerBehaviour.find(RoleOf(player));
    if (!reserve) return;
    reserve->NeverPlayAfter = fTime;
    if (fTime < reserve->startTime) ReservePlayerBehaviour.erase(RoleOf(player));
}

// Starts reserves whose start lies strictly before CurTime, for one fielder or, with null, for
// all. A follow-up reserved during this walk is not in the snapshot, so a fielder moves on by at
// most one step per call, even if the next is already overdue.
void DFieldFormationManager::UpdateDue(float CurTime, DPlayer* thisPlayerOnly) {
    if (!IsFormationHost()) return;
    auto isDue = [&](const DFieldFormationBehaviour& behav) {
        return (!thisPlayerOnly || behav.Player == thisPlayerOnly) && behav.startTime < CurTime;
    };
    // Most of the cost is the copy of the slots, so a plain walk first finds out whether there is
    // anything to start.
    bool anyDue = false;
    ReservePlayerBehaviour.forEach(
        [&](const DFieldFormationBehaviour& behav) { anyDue = anyDue || isDue(behav); });
    if (anyDue) {
        // A snapshot, taken only when needed: starting one reserve may reserve the next step for
        // the same fielder.
        BehaviourSlots due = ReservePlayerBehaviour;
        due.forEach([&](const DFieldFormationBehaviour& behav) {
            if (!isDue(behav)) return;
            // The behaviour keeps the start it was reserved for and not CurTime, so the timing of
            // a chain of steps does not drift with the update interval. A reserve past its
            // deadline is skipped here and removed below.
            if (CurTime < behav.NeverPlayAfter)
                AddFormationBehaviour(behav.Player, behav.actionType, behav.endPos, behav.startTime, -1);
            // Adding has already dropped the started reserve, and the slot may now hold the next
            // step. That step has another action, so it survives this test; what is removed is a
            // reserve that missed its deadline.
            const DFieldFormationBehaviour* reserve = ReservePlayerBehaviour.find(RoleOf(behav.Player));
            if (reserve && reserve->actionType == behav.actionType)
                ReservePlayerBehaviour.erase(RoleOf(behav.Player));
        });
    }
    // Counted after the walk, because starting reserves both removes entries and makes new ones.
    earliestReserve = EarliestReserve();
    PlayAct();
}

// Infinity when nothing is reserved, so no current time counts as past it.
float DFieldFormationManager::EarliestReserve() {
    float earliest = std::numeric_limits<float>::infinity();
    ReservePlayerBehaviour.forEach([&](const DFieldFormationBehaviour& behav) {
        if (behav.startTime < earliest) earliest = behav.startTime;
    });
    return earliest;
}

// needPlayAction marks what has not gone out yet, so a behaviour that stays in its slot is not
// sent again on later calls.
void DFieldFormationManager::PlayAct() {
    if (!behaviourToPlay) return;
    // One added while they are walked sets it again.
    behaviourToPlay = false;
    CallBackManager* callback = Instance::CALLBACK_MANAGER();
    DActManager* acts = dManager ? dManager->ACT_MANAGER() : nullptr;
    PlayerBehaviour.forEach([&](DFieldFormationBehaviour& behav) {
        if (!behav.needPlayAction) return;
        if (callback) callback->OnSend_N_MATCH_FORMATION_BEHAV(behav);
        if (acts) acts->FieldFormationAct(&behav);
        behav.needPlayAction = false;
    });
}

// Plays a behaviour that arrives as an event. It is not stored and reserves no next step: the host
// reserves the steps and sends each one as it starts.
void DFieldFormationManager::RecieveFormationBehaviour(const EventFormationBehav& e) {
    DPlayer* player = dManager ? dManager->GetDPlayer(static_cast<P>(e.defenseRole)) : nullptr;
    DActManager* acts = dManager ? dManager->ACT_MANAGER() : nullptr;
    if (!player || !acts) return;
    const Vector3 end{e.posX, 0, e.posZ};
    DFieldFormationBehaviour behav(player, static_cast<B>(e.actionType), end, e.startTime, 0);
    // The sender's times and target are written again after construction, so they hold whatever
    // the constructor works out for itself. Height does not travel with the event, so y is 0.
    behav.startTime = e.startTime;
    behav.endTime = e.endTime;
    behav.endPos = end;
    acts->FieldFormationAct(&behav);
}

// Books what a new behaviour means for the fielder's base and reserves the step that follows. It
// relies on the owner list as it stands now, so a handler that hands a base over must mind whether
// it adds the behaviour before or after the change.
void DFieldFormationManager::OnAfterBehavSetup(const DFieldFormationBehaviour& behav, bool stopFollows) {
    DPlayer* player = behav.Player;
    const MBaseType own = GetOwnBase(player);
    // The level of the old behaviour ends here; the cases below raise it again where the new one
    // covers the base.
    SetBaseCoverLevel(own, L::None);
    const DThrowCatchManager* throwCatch = dManager->THROW_CATCH_MANAGER();
    // He is the receiver of a throw that is still to be caught, which changes the ready pose he
    // should end in.
    const bool catchesPendingThrow =
        Pending(throwCatch->SetupDone, throwCatch->PlayDone) && throwCatch->Player() == player;
    // AddBehaviour has emptied the slot, so a reserve found here is the relay move made just
    // before by ReserveRelayMove, and that takes precedence over standing idle.
    auto reserveUnlessReserved = [&](B action, float at) {
        if (!GetReserveFormationBehaviour(player))
            ReserveFormationBehaviour(player, action, behav.endPos, at);
    };
    switch (behav.actionType) {
        // The pitcher watches or hustles until the behaviour's end. If he is the relay man he
        // leaves earlier, one second after the start.
        case B::Look_Hit_Ball_Pitcher:
        case B::Hustle_LineDrive_Pitcher:
            ReserveRelayMove(behav);
            reserveUnlessReserved(B::Idle_Stand, behav.endTime);
            break;
        case B::Stop_Dash_To_Ball:
            ReserveRelayMove(behav);
            reserveUnlessReserved(B::Idle_Stand, behav.startTime + 1);
            break;
        case B::Hustle_To_Ball_Action:
            ReserveRelayMove(behav);
            reserveUnlessReserved(B::Idle_Stand, behav.startTime + 1.5f);
            break;
        case B::Dash_To_Ball: {
            // The caller's reservation replaces this one before anything reads it; asking the ball
            // here would only make a foul's later bounces early.
            if (stopFollows) break;
            // Ends the dash when the ball has gone as far as the target, measured flat from the
            // origin: a target at x 30, z 40 asks for 50. When that gives nothing above zero the
            // ball's live time is used, and without a ball the time stays 0.
            const BallPhysics* ball = dManager->Ball();
            float at =
                ball ? ball->GetZPosTime(Vector3(behav.endPos.x, 0, behav.endPos.z).magnitude()) : 0.0f;
            if (at <= 0 && ball) at = ball->GetLiveTime();
            ReserveFormationBehaviour(player, B::Stop_Dash_To_Ball, behav.endPos, at);
            break;
        }
        // Covering takes two steps: the run until endTime, then Approching_Base onto the bag. The
        // arrival time therefore adds Approching_Base_Time, so that it already holds while he is
        // still running.
        case B::Cover_To_Base:
            SetOnBaseTime(own, behav.endTime + DDefine::Approching_Base_Time);
            SetBaseCoverLevel(own, L::Fast);
            ReserveFormationBehaviour(player, B::Approching_Base, Utility::GetBasePos(own), behav.endTime);
            break;
        // These runs have no separate approach, so he arrives at endTime. A receiver waiting for a
        // throw goes into the throw pose, unless the catch is planned on the run.
        case B::Cover_To_Base_Full_Speed:
        case B::Cover_Near_Base:
            SetOnBaseTime(own, behav.endTime);
            ReserveFormationBehaviour(
                player,
                catchesPendingThrow && !throwCatch->Info.RunCatch ? B::Base_Ready_Throw : B::Base_Ready,
                behav.endPos, behav.endTime);
            SetBaseCoverLevel(own, L::Fast);
            break;
        // A receiver gets no Base_Ready here; when OnThrowDecision finds him in this approach, it
        // reserves Base_Ready_Throw for its end.
        case B::Approching_Base:
            SetOnBaseTime(own, behav.endTime);
            if (!catchesPendingThrow)
                ReserveFormationBehaviour(player, B::Base_Ready, behav.endPos, behav.endTime);
            break;
        // A jog counts as Slow cover, so SwapThrowerBase and OnDefenderRunToBase do not treat the
        // base as being rushed to.
        case B::Jog_Near_Base:
            SetOnBaseTime(own, behav.endTime);
            ReserveFormationBehaviour(player, B::Near_Base_Ready, behav.endPos, behav.endTime);
            SetBaseCoverLevel(own, L::Slow);
            break;
        // In these poses he stands at his place. Level On is what SetClearBase needs before it
        // sends him out of the runner's way.
        case B::Base_Ready:
        case B::Near_Base_Ready:
        case B::Base_Ready_Throw:
        case B::Base_Hold_Ready:
            SetBaseCoverLevel(own, L::On);
            break;
        // The relay point is handled like a base of its own, with an arrival time and a cover
        // level under Relay.
        case B::Move_To_Relay:
            SetOnBaseTime(own, behav.endTime);
            ReserveFormationBehaviour(player, B::Relay_Ready, behav.endPos, behav.endTime);
            SetBaseCoverLevel(own, L::Fast);
            break;
        case B::Move_To_Defense_Position:
            ReserveFormationBehaviour(player, B::Ready_Defense_Position, behav.endPos, behav.endTime);
            break;
        default:
            break;
    }
}

// Sends the relay man out one second after the given behaviour starts. Nothing happens for other
// fielders, or when an infielder catches the ball and no relay is needed.
void DFieldFormationManager::ReserveRelayMove(const DFieldFormationBehaviour& behav) {
    const DHitCatchManager* hitCatch = dManager->HIT_CATCH_MANAGER();
    if (GetBaseOwner(MBaseType::Relay, false) != behav.Player ||
        Utility::IsInFielder(hitCatch->CatchPlayerRole()))
        return;
    const float start = behav.startTime + 1;
    // The later start goes into the calculation too, since the distance he can jog by the catch
    // depends on when he sets off.
    const Vector3 relay = DFieldFormationFunction::CalcRelayPos(behav.Player, start, P::ePP_NONE,
                                                                hitCatch->Time(), hitCatch->CatchPos());
    ReserveFormationBehaviour(behav.Player, B::Move_To_Relay, relay, start);
}

// --- events

void DFieldFormationManager::OnEvent(FIELD_FORMATION_EVENT eType) {
    CurEvent = eType;
    // Runs before the host check, so the pitcher's mound flags are set on clients that do not host
    // as well.
    SetupPitcherMoundCheckExpection(eType);
    if (eType == E::PitcherThrow_Ready) {
        Reset(true);
        // Reset has just cleared it.
        CurEvent = eType;
        SetStandardBaseOwners();
    } else if (eType == E::Batter_Hit || eType == E::Batter_Hit_Rewind) {
        // A new hit forgets the pitcher's recorded action, while a rewind keeps it in order to
        // show the same one again.
        if (eType == E::Batter_Hit) PitcherRecordedAction.reset();
        SetHitBaseOwners();
    }
    // Owners are settled above on each client; from here on behaviours are chosen, which is the
    // host's job.
    if (!IsFormationHost()) return;
    switch (eType) {
        case E::PitcherThrow_Ready:
            OnPitcherThrowReady();
            break;
        case E::Pitcher_Hold:
            OnPitcherHold();
            break;
        case E::Pitcher_ThrowMotion_Start:
            OnPitcherThrowMotionStart();
            break;
        case E::Runner_Steal:
            OnRunnerSteal();
            break;
        case E::Steal_Defense:
            if (DPlayer* pitcher = dManager->GetDPlayer(P::ePP_P))
                AddFormationBehaviour(pitcher, B::Idle_Stand, pitcher->GetFootStepPos(), Now(), -1);
            break;
        case E::Wild_Pitch:
            OnWildPitch();
            break;
        case E::Batter_Hit:
        case E::Batter_Hit_Rewind:
            OnBatterHit(eType == E::Batter_Hit_Rewind);
            break;
        case E::Hit_Ball_Expect_Done:
            OnHitBallExpectDone();
            break;
        case E::Hit_Ball_Catch:
        case E::Hit_Ball_Catcher_Arrive_Position:
            OnHitBallCatch();
            break;
        case E::Throw_Decision:
            OnThrowDecision();
            break;
        case E::Throw_Ball_Start:
            OnThrowBallStart();
            break;
        case E::Throw_Ball_After:
            OnThrowBallAfter();
            break;
        case E::Throw_Ball_Catch_Miss:
            OnThrowBallCatchMiss();
            break;
        case E::Defender_Run_To_Base:
            OnDefenderRunToBase();
            break;
        // ParameterBase must be set before the event is raised and is used up by it. A runner
        // reaching first clears first and has second covered; for third the next base is home,
        // which SetCoverNextBase leaves alone. The step by one relies on the bases being numbered
        // in running order.
        case E::Runner_Reach_Base:
            SetClearBase(ParameterBase);
            if (ParameterBase >= MBaseType::Base1 && ParameterBase < MBaseType::BaseH)
                SetCoverNextBase(static_cast<MBaseType>(static_cast<int>(ParameterBase) + 1));
            ParameterBase = MBaseType::None;
            break;
        case E::Runner_Start_To_Base:
            SetCoverNextBase(ParameterBase);
            ParameterBase = MBaseType::None;
            break;
        case E::Inning_End:
            GoDugout();
            break;
        default:
            break;
    }
}

void DFieldFormationManager::SetStandardBaseOwners() {
    // The pitch's owners replace all: each base goes in once, in the order putting them one at a
    // time would give, and a missing fielder leaves his base without an owner.
    DPlayer* pitcher = dManager->GetDPlayer(P::ePP_P);
    DPlayer* shortstop = dManager->GetDPlayer(P::ePP_SS);
    const std::pair<MBaseType, DPlayer*> owners[] = {{MBaseType::Base1, dManager->GetDPlayer(P::ePP_1B)},
                                                     {MBaseType::Base2, dManager->GetDPlayer(P::ePP_2B)},
                                                     {MBaseType::Base3, dManager->GetDPlayer(P::ePP_3B)},
                                                     {MBaseType::BaseH, dManager->GetDPlayer(P::ePP_C)}};
    // The pitcher and the shortstop each stand second at two bases.
    const std::pair<MBaseType, DPlayer*> seconds[] = {{MBaseType::Base1, pitcher},
                                                      {MBaseType::Base2, shortstop},
                                                      {MBaseType::Base3, shortstop},
                                                      {MBaseType::BaseH, pitcher}};
    CurBaseOwner.clear();
    SecondaryBaseOwner.clear();
    for (const auto& owner : owners)
        if (owner.second) CurBaseOwner.push_back(owner);
    for (const auto& second : seconds)
        if (second.second) SecondaryBaseOwner.push_back(second);
}

// With LRValue 0.4 the second baseman becomes the relay man, the shortstop takes second base, and
// the second baseman is second choice there. At 0, below 0 or without match info the roles are the
// other way round.
void DFieldFormationManager::SetHitBaseOwners() {
    const InfoContainer* info = Info();
    DPlayer* second = dManager->GetDPlayer(P::ePP_2B);
    DPlayer* shortstop = dManager->GetDPlayer(P::ePP_SS);
    // A ball to the right side sends the second baseman out as the relay man.
    const bool rightSide = info && info->LRValue > 0;
    DPlayer* relay = rightSide ? second : shortstop;
    DPlayer* cover = rightSide ? shortstop : second;
    SetBaseOwner(MBaseType::Base2, cover);
    SetBaseOwner(MBaseType::Relay, relay);
    SetSecondaryBaseOwner(MBaseType::Base2, relay);
}

// Keeps the first baseman on the bag while a runner is on first, if OnFormationShift placed him
// there. The play is acted out at once and does not wait for the next update.
void DFieldFormationManager::OnPitcherThrowReady() {
    const FormationData* shift = CurFormationShiftData;
    if (Instance::GetRunner(P::ePP_RUNNER_1B) && shift && formation1BOnBase)
        AddFormationBehaviour(GetBaseOwner(MBaseType::Base1, false), B::Base_Hold_Ready, shift->positionFB, 0,
                              -1);
    PlayAct();
}

void DFieldFormationManager::OnPitcherHold() {
    // The hold rebuilds the pitch's owners but keeps its own mound check.
    Reset(true);
    CurEvent = E::PitcherThrow_Ready;
    SetStandardBaseOwners();
    OnPitcherThrowReady();
    for (MBaseType base : {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3}) {
        // A first baseman who was just told to hold his runner stays as he is; the other owners of
        // first, second and third run to their bags.
        DPlayer* owner = GetBaseOwner(base, false);
        if (owner && ActionOf(GetFormationBehaviour(owner)) != B::Base_Hold_Ready)
            AddFormationBehaviour(owner, B::Cover_To_Base, Utility::GetBasePos(base), Now(), -1);
    }
}

// As the pitcher starts his motion, corner men who were placed on the bag go out to their fielding
// positions. The position table is indexed by role number less one.
void DFieldFormationManager::OnPitcherThrowMotionStart() {
    const FormationData* shift = CurFormationShiftData;
    if (!shift) return;
    if (Instance::GetRunner(P::ePP_RUNNER_1B) && formation1BOnBase)
        AddFormationBehaviour(GetBaseOwner(MBaseType::Base1, false), B::To_Defense_Position_1B,
                              shift->position[static_cast<int>(P::ePP_1B) - 1], Now(), -1);
    if (Instance::GetRunner(P::ePP_RUNNER_3B) && formation3BOnBase)
        AddFormationBehaviour(GetBaseOwner(MBaseType::Base3, false), B::Move_To_Defense_Position,
                              shift->position[static_cast<int>(P::ePP_3B) - 1], Now(), -1);
}

// Only second and third are looked at, and only for a runner flagged as stealing.
void DFieldFormationManager::OnRunnerSteal() {
    const OffenseManager* offence = Instance::OFFENSE_MANAGER();
    if (!offence) return;
    for (MBaseType base : {MBaseType::Base2, MBaseType::Base3}) {
        const RunnerAI* runner = offence->GetRunnerAIAheadToBase(base);
        if (runner && runner->isSteal)
            AddFormationBehaviour(GetBaseOwner(base, false), B::Cover_To_Base, Utility::GetBasePos(base),
                                  Now(), -1);
    }
}

// The bases in need are found first, since the covering below reads that set. The fielder after
// the loose ball is passed over as a base owner.
void DFieldFormationManager::OnWildPitch() {
    SetupToughCoverNeedBase();
    PromoteAndCoverToughBases(LooseBallChaser());
}

// Null until the chase is set up; then no owner is taken for a chaser.
DPlayer* DFieldFormationManager::LooseBallChaser() const {
    const DLoseBallCatchManager* loose = dManager->LOSE_BALL_CATCH_MANAGER();
    return loose->SetupDone ? loose->CatchPlayer() : nullptr;
}

// Where the owner is missing or busy with the ball, the second takes the base for good, needed or
// not; only the needed bases get a run. If the catcher chases a wild pitch with a runner on third,
// the pitcher becomes the owner of home and runs there. A base with neither is skipped.
void DFieldFormationManager::PromoteAndCoverToughBases(const DPlayer* chaser) {
    for (MBaseType base : kBasesHomeFirst) {
        DPlayer* owner = GetBaseOwner(base, false);
        if (!owner || owner == chaser) {
            DPlayer* secondary = GetBaseOwner(base, true);
            if (!secondary) continue;
            SetBaseOwner(base, secondary);
            // He is the owner now, so the place of second is emptied rather than naming him twice.
            SetSecondaryBaseOwner(base, nullptr);
            owner = secondary;
        }
        if (IsToughCoverNeed(base))
            AddFormationBehaviour(owner, B::Cover_To_Base, Utility::GetBasePos(base), Now(), -1);
    }
}

// The order sets the priorities: needed bases first, then the pitcher, then the remaining owners,
// then the outfielders. The loop over owners skips whoever already has a behaviour, so moving it
// up would let watching the ball come before covering.
void DFieldFormationManager::OnBatterHit(bool isRewind) {
    const DHitCatchManager* hitCatch = dManager->HIT_CATCH_MANAGER();
    DPlayer* catcher = hitCatch->CatchPlayer();
    SetupToughCoverNeedBase();
    PromoteAndCoverToughBases(catcher);
    CheckPitcherHustleAtion(isRewind);

    const InfoContainer* info = Info();
    const float lr = info ? info->LRValue : 0.0f;
    const bool infieldCatch = catcher && Utility::IsInFielder(catcher->DefenseRole());
    const Vector3 catchPos = hitCatch->CatchPos();
    DPlayer* backup = nullptr;
    float nearest = kNever;
    // Gives each idle owner something to do and, for a ball an infielder catches, also finds the
    // nearest one to back him up.
    for (MBaseType base :
         {MBaseType::Relay, MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1}) {
        DPlayer* owner = GetBaseOwner(base, false);
        // The behaviour test also stops a fielder who is listed under two bases from being handled
        // twice.
        if (!owner || owner->DefenseRole() == P::ePP_C || GetFormationBehaviour(owner) || owner == catcher)
            continue;
        // Comes before the choice of backup, so CheckBackupDash can see whether he is already
        // hustling.
        CheckHustleAction(owner);
        if (!infieldCatch || base == MBaseType::BaseH) continue;
        const P role = owner->DefenseRole();
        // The fielders on the far side of the ball do not back it up.
        const bool farSide =
            lr > 0 ? (role == P::ePP_SS || role == P::ePP_3B) : (role == P::ePP_1B || role == P::ePP_2B);
        // A ball with lr above 0 rules out the shortstop and third baseman; otherwise the first
        // and second basemen are ruled out.
        if (farSide) continue;
        const float d = Vector3::Distance(owner->GetFootStepPos(), catchPos);
        if (d < nearest) {
            nearest = d;
            backup = owner;
        }
    }
    if (backup) CheckBackupDash(backup);

    const BallPhysics* ball = dManager->Ball();
    const HITBALL_CATCH_TYPE type = HitBallCatchType();
    for (P role : {P::ePP_LF, P::ePP_CF, P::ePP_RF}) {
        DPlayer* outfielder = dManager->GetDPlayer(role);
        if (!outfielder || outfielder == catcher) continue;
        const bool noCatch = type == HITBALL_CATCH_TYPE::HomeRun || type == HITBALL_CATCH_TYPE::None;
        // When a stop is reserved just below, the flag keeps the default one from being worked
        // out. With a catch expected but not yet set up, no stop is reserved here and
        // OnAfterBehavSetup times it by the ball.
        AddBehaviour(outfielder, B::Dash_To_Ball,
                     DFieldFormationFunction::CalcOutfielderHustlePos(outfielder, ball, hitCatch), Now(), -1,
                     noCatch || hitCatch->SetupDone);
        if (noCatch) {
            // With nobody to catch the ball he runs for two seconds and pulls up.
            ReserveFormationBehaviour(outfielder, B::Stop_Dash_To_Ball, outfielder->GetFootStepPos(),
                                      Now() + 2);
        } else if (hitCatch->SetupDone) {
            // The stored dash knows when he arrives, and he stops then, facing the point of the
            // catch as the stop's target. Reading it back works only after the dash was added.
            const DFieldFormationBehaviour* dash = GetFormationBehaviour(outfielder);
            ReserveFormationBehaviour(outfielder, B::Stop_Dash_To_Ball, catchPos,
                                      dash ? dash->endTime : Now());
        }
    }
}

// Runs the nearest infielder toward the catch. Only one who is idle or watching is taken, so a
// hustle already chosen stands.
void DFieldFormationManager::CheckBackupDash(DPlayer* backup) {
    const B current = ActionOf(GetFormationBehaviour(backup));
    if (current != B::None && current != B::Look_Hit_Ball) return;
    const DHitCatchManager* hitCatch = dManager->HIT_CATCH_MANAGER();
    // The time the catching fielder's move ends, which is how long the backup may run.
    const float T = hitCatch->MoveEndTime;
    const Vector3 foot = backup->GetFootStepPos();
    const Vector3 catchPos = hitCatch->CatchPos();
    const Vector3 dir = (catchPos - foot).normalized();
    // As far as he gets in that time at his safe speed, on the line to the catch.
    const Vector3 reachable = foot + dir * (backup->Safe_Speed_By_Time(T) * T);
    const float d = Vector3::Distance(foot, catchPos);
    Vector3 stopPos = reachable;
    float stopTime = T;
    // The 5 m of leeway match the gap he leaves. If he can cover 12 m, a catch 14 m away is within
    // 17, so he runs 9 m and stops; one 20 m away is not, so he runs the 12 m until T.
    if (d < Vector3::Distance(reachable, foot) + 5) {
        // He gets there in time: stop 5 m short of the catch.
        const float run = d - 5 < 0 ? d : d - 5;
        stopPos = foot + dir * run;
        const float speed = backup->Safe_Speed_By_Dist(run);
        // The time follows the shorter run; a speed of zero would divide by zero, so the stop is
        // then due at 0.
        stopTime = speed > 0 ? run / speed : 0.0f;
    }
    AddBehaviour(backup, B::Dash_To_Ball, stopPos, Now(), -1, true);
    ReserveFormationBehaviour(backup, B::Stop_Dash_To_Ball, stopPos, stopTime);
}

// Sends out those who are still only watching once the ball's course is known. Fielders who
// hustle, cover or catch keep what they have.
void DFieldFormationManager::OnHitBallExpectDone() {
    const DHitCatchManager* hitCatch = dManager->HIT_CATCH_MANAGER();
    DPlayer* pitcher = dManager->GetDPlayer(P::ePP_P);
    if (pitcher && pitcher != hitCatch->CatchPlayer() && !GetFormationBehaviour(pitcher))
        AddFormationBehaviour(pitcher, B::Look_Hit_Ball, pitcher->GetFootStepPos(), Now(), -1);
    const HITBALL_CATCH_TYPE type = HitBallCatchType();
    DPlayer* relay = GetBaseOwner(MBaseType::Relay, false);
    // Taken before the relay man is moved, so both branches test the same state.
    const bool relayWatching = relay && ActionOf(GetFormationBehaviour(relay)) == B::Look_Hit_Ball;
    const float start = DDefine::Default_Base_Cover_Delay;
    if (IsOutfieldBall(type) && relayWatching) {
        AddFormationBehaviour(relay, B::Move_To_Relay,
                              DFieldFormationFunction::CalcRelayPos(relay, start, P::ePP_NONE,
                                                                    hitCatch->Time(), hitCatch->CatchPos()),
                              Now(), -1);
    } else if (type == HITBALL_CATCH_TYPE::HomeRun && relayWatching) {
        const BallPhysics* ball = dManager->Ball();
        // A home run has no catch, so the point and time at which the ball passes the fence stand
        // in for it. Without a ball the time is -1, so the use of the ball below needs no further
        // check.
        const float t = ball ? ball->GetOverFenseTime() : -1.0f;
        if (t > 0)
            AddFormationBehaviour(
                relay, B::Move_To_Relay,
                DFieldFormationFunction::CalcRelayPos(relay, start, P::ePP_NONE, t, ball->GetPosition(t)),
                Now(), -1);
    }
    if (!IsOutfieldBall(type)) return;
    // Owners who only watched an outfield ball jog to their bases. A relay man just sent off no
    // longer counts as watching.
    for (MBaseType base : kBasesHomeFirst) {
        DPlayer* owner = GetBaseOwner(base, false);
        if (owner && ActionOf(GetFormationBehaviour(owner)) == B::Look_Hit_Ball)
            AddFormationBehaviour(owner, B::Jog_Near_Base, Utility::GetBaseNearPos(base), Now(), -1);
    }
}

// On an easy infield fly the rush is over: owners still running to a base slow to a jog, and
// outfielders still dashing pull up where they are. Other types of ball change nothing.
void DFieldFormationManager::OnHitBallCatch() {
    if (HitBallCatchType() != HITBALL_CATCH_TYPE::EasyInfieldFly) return;
    for (MBaseType base : kBasesHomeFirst) {
        DPlayer* owner = GetBaseOwner(base, false);
        if (owner && ActionOf(GetFormationBehaviour(owner)) == B::Cover_To_Base)
            AddFormationBehaviour(owner, B::Jog_Near_Base, Utility::GetBaseNearPos(base), Now(), -1);
    }
    for (P role : {P::ePP_LF, P::ePP_CF, P::ePP_RF}) {
        DPlayer* outfielder = dManager->GetDPlayer(role);
        if (outfielder && ActionOf(GetFormationBehaviour(outfielder)) == B::Dash_To_Ball)
            AddFormationBehaviour(outfielder, B::Stop_Dash_To_Ball, outfielder->GetFootStepPos(), Now(), -1);
    }
}

// Null until a throw is set up. AddBehaviour ignores a null player, so the result can be passed
// straight on.
DPlayer* DFieldFormationManager::Thrower() const {
    const DThrowManager* throwing = dManager->THROW_MANAGER();
    return throwing->SetupDone ? throwing->Info.Player : nullptr;
}

// Gets the receiver ready according to how far he has come: standing ready he takes the throw
// pose, approaching he finishes first, otherwise he runs at full speed.
void DFieldFormationManager::OnThrowDecision() {
    // B::None also drops the thrower's reserve, so no earlier formation step moves him during the
    // throw.
    AddFormationBehaviour(Thrower(), B::None, {}, Now(), -1);
    const DThrowCatchManager* throwCatch = dManager->THROW_CATCH_MANAGER();
    DPlayer* receiver = dManager->GetDPlayer(RoleOf(throwCatch->Player()));
    if (!receiver) return;
    const auto base = static_cast<MBaseType>(throwCatch->Base());
    const DFieldFormationBehaviour* current = GetFormationBehaviour(receiver);
    const B action = ActionOf(current);
    if (action == B::Relay_Ready || action == B::Base_Ready) {
        AddFormationBehaviour(receiver, B::Base_Ready_Throw, Utility::GetBasePos(base), Now(), -1);
    } else if (action == B::Approching_Base) {
        // Replaces whatever was reserved after the approach, and leaves the approach itself
        // running to its end.
        ReserveFormationBehaviour(receiver, B::Base_Ready_Throw, Utility::GetBasePos(base), current->endTime);
    } else if (action != B::Base_Hold_Ready && base >= MBaseType::Base1 && base <= MBaseType::BaseH) {
        AddFormationBehaviour(receiver, B::Cover_To_Base_Full_Speed, Utility::GetBasePos(base), Now(), -1);
    }
}

// Once the receiver's catch animation begins, a formation step must not cut into it, so a reserve
// of his that would start later is dropped.
void DFieldFormationManager::OnThrowBallStart() {
    SwapThrowerBase();
    const DThrowCatchManager* throwCatch = dManager->THROW_CATCH_MANAGER();
    if (throwCatch->SetupDone)
        RemoveReserveFormationBehaviour(dManager->GetDPlayer(RoleOf(throwCatch->Player())),
                                        throwCatch->Info.CatchAnimationStartTime);
}

// Lets the thrower take a base left more open than his own position warrants; the former owner
// becomes its second.
void DFieldFormationManager::SwapThrowerBase() {
    DPlayer* thrower = Thrower();
    if (!thrower) return;
    // The thrower takes over a base he stands much nearer than its owner does.
    const MBaseType target = dManager->THROW_MANAGER()->Info.TargetBase;
    const Vector3 feet = thrower->GetFootStepPos();
    MBaseType chosen = MBaseType::None;
    for (MBaseType base : kBasesFirstHome) {
        const DPlayer* owner = GetBaseOwner(base, false);
        // The base the ball goes to keeps its owner, who has to catch the throw.
        if (base == target || !owner) continue;
        const Vector3 bag = Utility::GetBasePos(base);
        // The thrower must be more than 2 m nearer. With the owner 10 m off, a thrower at 7 m
        // takes the base and one at 8.5 m does not. His own base fails the test by itself, as both
        // distances are equal.
        if (Vector3::Distance(owner->GetFootStepPos(), bag) > Vector3::Distance(feet, bag) + 2) chosen = base;
    }
    // Without a base to take he relaxes half a second after the throw's delay ends.
    if (chosen == MBaseType::None) {
        ReserveFormationBehaviour(thrower, B::Idle_Stand, feet,
                                  dManager->THROW_MANAGER()->Info.DelayEndTime + 0.5f);
        return;
    }
    DPlayer* owner = GetBaseOwner(chosen, false);
    // Read first, because stopping the owner on the next line resets the level through
    // OnAfterBehavSetup.
    const L level = GetBaseCoverLevel(chosen);
    // Has to come while he still owns the base; after the change his new behaviour would no longer
    // clear its cover level.
    AddFormationBehaviour(owner, B::Idle_Stand, owner->GetFootStepPos(), Now(), -1);
    SetBaseOwner(chosen, thrower);
    SetSecondaryBaseOwner(chosen, owner);
    // The thrower runs there only if the base was being rushed to or held. His start is one second
    // on, leaving room for the throw.
    if (level == L::Fast || level == L::On)
        AddFormationBehaviour(thrower, B::Cover_To_Base, Utility::GetBasePos(chosen), Now() + 1, -1);
}

// Once the ball goes straight to a base, the waiting relay man can relax. A rounding throw, or one
// to the relay itself, leaves him ready.
void DFieldFormationManager::OnThrowBallAfter() {
    const DThrowCatchManager* throwCatch = dManager->THROW_CATCH_MANAGER();
    if (!throwCatch->SetupDone || throwCatch->Info.isRounding ||
        throwCatch->Info.TargetBase == MBaseType::Relay)
        return;
    DPlayer* relay = GetBaseOwner(MBaseType::Relay, false);
    if (relay && ActionOf(GetFormationBehaviour(relay)) == B::Relay_Ready)
        AddFormationBehaviour(relay, B::Idle_Stand, relay->GetFootStepPos(), Now(), -1);
}

void DFieldFormationManager::OnThrowBallCatchMiss() {
    // A chaser without a base leaves nothing open, and neither does a chase that is not set up.
    const MBaseType base = GetOwnBase(LooseBallChaser());
    if (base == MBaseType::None) return;
    // The nearest fielder without a base of his own takes over the base the chaser has left.
    const Vector3 bag = Utility::GetBasePos(base);
    DPlayer* cover = nullptr;
    float nearest = kNever;
    for (int r = 1; r <= 9; ++r) {
        DPlayer* fielder = dManager->GetDPlayer(static_cast<P>(r));
        // Relay counts as a base, so the relay man is not pulled away, and the chaser drops out
        // because he still owns his.
        if (!fielder || GetOwnBase(fielder) != MBaseType::None) continue;
        const float d = Vector3::Distance(fielder->GetFootStepPos(), bag);
        if (d < nearest) {
            nearest = d;
            cover = fielder;
        }
    }
    if (!cover) return;
    // He should not stand second elsewhere under the first such entry while he owns a base.
    RemoveFromSecondBase(cover);
    SetBaseOwner(base, cover);
    AddFormationBehaviour(cover, B::Cover_To_Base, Utility::GetBaseNearPos(base), Now(), -1);
}

// Hands the base to a fielder who runs there with the ball. If he already owns it, nothing has to
// change.
void DFieldFormationManager::OnDefenderRunToBase() {
    const DRunToBaseManager* run = dManager->RUN_TO_BASE_MANAGER();
    DPlayer* runner = run->Player();
    const MBaseType base = run->Base();
    DPlayer* owner = GetBaseOwner(base, false);
    if (!runner || owner == runner) return;
    if (owner) {
        // The owner makes room for the holder who brings the ball himself.
        const L level = GetBaseCoverLevel(base);
        // The pace fits where the owner is: still rushing in he jogs aside, on the bag he walks
        // aside, and otherwise he stops.
        if (level == L::Fast)
            AddFormationBehaviour(owner, B::Jog_Near_Base, Utility::GetBaseClearPos(base), Now(), -1);
        else if (level == L::On)
            AddFormationBehaviour(owner, B::Walk_Near_Base, Utility::GetBaseClearPos(base), Now(), -1);
        else
            AddFormationBehaviour(owner, B::Idle_Stand, owner->GetFootStepPos(), Now(), -1);
    }
    // Changed only after the owner has his new behaviour, so that one still acts on this base's
    // cover level. Without an owner, the null below clears the second.
    SetBaseOwner(base, runner);
    SetSecondaryBaseOwner(base, owner);
}

// The pitch events switch the exception on; a hold, a steal, a wild pitch or a rewind switches it
// off. Other events leave the pitcher's flags as they are.
void DFieldFormationManager::SetupPitcherMoundCheckExpection(FIELD_FORMATION_EVENT eType) {
    DPlayer* pitcher = dManager ? dManager->GetDPlayer(P::ePP_P) : nullptr;
    if (!pitcher) return;
    switch (eType) {
        case E::Pitcher_Hold:
        case E::Steal_Defense:
        case E::Wild_Pitch:
        case E::Batter_Hit_Rewind:
            pitcher->MoundCheckYModify = 0;
            pitcher->MoundCheckException = false;
            break;
        case E::PitcherThrow_Ready:
        case E::Pitcher_ThrowMotion_Start:
            pitcher->MoundCheckYModify = 0;
            pitcher->fullStep.ActivateMoundCheck = false;
            pitcher->MoundCheckException = true;
            break;
        default:
            break;
    }
}

// Marks the bases that must be covered at a run, for infield balls and wild pitches; for other
// types the set stays empty. First is included each time, then the base ahead of each runner, so a
// lone runner on second marks first and third.
void DFieldFormationManager::SetupToughCoverNeedBase() {
    using H = HITBALL_CATCH_TYPE;
    NeedToughBaseCover.clear();
    const H type = HitBallCatchType();
    if (type != H::EasyInfieldFly && type != H::HardInfieldFly && type != H::InfieldLineDrive &&
        type != H::EasyInfieldGround && type != H::HardInfieldGround && type != H::InfieldGroundHit &&
        type != H::WildPitch)
        return;
    NeedToughBaseCover.insert(MBaseType::Base1);
    if (RunnerOf(P::ePP_RUNNER_1B)) NeedToughBaseCover.insert(MBaseType::Base2);
    if (RunnerOf(P::ePP_RUNNER_2B)) NeedToughBaseCover.insert(MBaseType::Base3);
    if (RunnerOf(P::ePP_RUNNER_3B)) NeedToughBaseCover.insert(MBaseType::BaseH);
}

// Chooses what the pitcher does after the hit, unless he catches the ball or was already sent to a
// base by PromoteAndCoverToughBases, which must therefore run first.
void DFieldFormationManager::CheckPitcherHustleAtion(bool isRewind) {
    DPlayer* pitcher = dManager->GetDPlayer(P::ePP_P);
    const DHitCatchManager* hitCatch = dManager->HIT_CATCH_MANAGER();
    if (!pitcher || pitcher == hitCatch->CatchPlayer() ||
        ActionOf(GetFormationBehaviour(pitcher)) == B::Cover_To_Base)
        return;
    const BallPhysics* ball = dManager->Ball();
    // He looks toward the catch, or without one toward where the ball is 1.5 seconds after the
    // hit.
    const Vector3 target =
        hitCatch->SetupDone ? hitCatch->CatchPos() : (ball ? ball->GetPosition(1.5f) : Vector3{});
    int parameter = 0;
    if (hitCatch->SetupDone && ball) {
        // A high fly landing in the shallow outfield: he turns to watch it go up.
        const BallBounceItem* flight = ball->GetBallBounceItem(0);
        // Measured flat from the origin, so an impact at x 30, z 40 counts as 50.
        const float land =
            flight ? Vector3(flight->GetImpactPos().x, 0, flight->GetImpactPos().z).magnitude() : 0.0f;
        if (flight && flight->GetMaxY() > DDefine::Pitcher_Fly_Look_Reaction_Min_Height &&
            land > DDefine::Pitcher_Fly_Look_Reaction_Min_Dist &&
            land < DDefine::Pitcher_Fly_Look_Reaction_Max_Dist)
            parameter = 1;
    }
    if (isRewind) {
        // The rewind repeats the recorded action with its old start and parameter instead of
        // deciding again. Without a record he just watches the ball.
        if (PitcherRecordedAction) {
            const DFieldFormationBehaviour recorded = *PitcherRecordedAction;
            AddFormationBehaviour(pitcher, recorded.actionType, recorded.endPos, recorded.startTime,
                                  recorded.parameter());
        } else {
            AddFormationBehaviour(pitcher, B::Look_Hit_Ball_Pitcher, target, Now(), parameter);
        }
        return;
    }
    Vector3 hustlePos;
    float ballTime = 0;
    if (DFieldFormationFunction::CalcPitcherLinedriveHustle(pitcher, hustlePos, ballTime))
        AddFormationBehaviour(pitcher, B::Hustle_LineDrive_Pitcher, hustlePos, Now(), -1);
    else
        AddFormationBehaviour(pitcher, B::Look_Hit_Ball_Pitcher, target, Now(), parameter);
    // Recorded from the slot, so it holds the behaviour as it was stored. Nothing is recorded when
    // adding was refused.
    if (const DFieldFormationBehaviour* chosen = GetFormationBehaviour(pitcher))
        PitcherRecordedAction = *chosen;
}

// Sends the fielder after a ball passing close by, or has him watch when he cannot reach it.
void DFieldFormationManager::CheckHustleAction(DPlayer* player) {
    Vector3 hustlePos;
    float ballTime = 0;
    if (!DFieldFormationFunction::CalcInfielderHustle(player, hustlePos, ballTime)) {
        AddFormationBehaviour(player, B::Look_Hit_Ball, player->GetFootStepPos(), Now(), -1);
        return;
    }
    // Starts the motion early enough to end as the ball passes. If the motion took 0.5 s, a ball
    // there at 1.8 s would mean a start at 1.3; a ball there at 0.3 s gives 0 and not a negative
    // time.
    const float actionStart = std::max(0.0f, ballTime - DDefine::Hustle_Motion_Time);
    if (Now() <= actionStart) {
        AddFormationBehaviour(player, B::Hustle_To_Ball, hustlePos, Now(), -1);
        // Reserved after the run is added, because adding it empties the slot.
        ReserveFormationBehaviour(player, B::Hustle_To_Ball_Action, hustlePos, actionStart);
    } else {
        // Too late to run first, so he goes straight into the motion.
        AddFormationBehaviour(player, B::Hustle_To_Ball_Action, hustlePos, Now(), -1);
    }
}

// True for whoever has the ball or a part in a throw, catch, run or tag that is not finished. The
// callers leave such a fielder alone, since a formation step would pull him out of the play.
bool DFieldFormationManager::IsOnBallPlay(const DPlayer* player) const {
    if (RoleOf(player) == dManager->BallHavePlayer()) return true;
    const DThrowCatchManager* throwCatch = dManager->THROW_CATCH_MANAGER();
    const DRunToBaseManager* run = dManager->RUN_TO_BASE_MANAGER();
    const DTagManager* tag = dManager->TAG_MANAGER();
    const DThrowManager* throwing = dManager->THROW_MANAGER();
    return (Pending(throwing->SetupDone, throwing->PlayDone) && throwing->Info.Player == player) ||
           (Pending(throwCatch->SetupDone, throwCatch->PlayDone) && throwCatch->Player() == player) ||
           (Pending(run->SetupDone, run->PlayDone) && run->Player() == player) ||
           (Pending(tag->SetupDone, tag->PlayDone) && tag->Player() == player);
}

void DFieldFormationManager::SetClearBase(MBaseType base) {
    DPlayer* owner = GetBaseOwner(base, false);
    // Only an owner standing on the bag is in the runner's way; one still on the move goes on.
    if (!owner || GetBaseCoverLevel(base) != L::On || IsOnBallPlay(owner)) return;
    AddFormationBehaviour(owner, B::Walk_Near_Base, Utility::GetBaseClearPos(base), Now(), -1);
}

void DFieldFormationManager::SetCoverNextBase(MBaseType base) {
    // Home is outside this range, so its owner is not called in from here.
    if (base < MBaseType::Base1 || base > MBaseType::Base3) return;
    DPlayer* owner = GetBaseOwner(base, false);
    if (!owner || IsOnBallPlay(owner)) return;
    // The listed actions may be broken off for the base. In others he is already moving or ready,
    // and a jog would only replace that.
    switch (ActionOf(GetFormationBehaviour(owner))) {
        case B::None:
        case B::Look_Hit_Ball:
        case B::Look_Hit_Ball_Pitcher:
        case B::Stop_Dash_To_Ball:
        case B::Hustle_To_Ball:
        case B::Hustle_To_Ball_Action:
        case B::Hustle_LineDrive_Pitcher:
            AddFormationBehaviour(owner, B::Jog_Near_Base, Utility::GetBaseNearPos(base), Now(), -1);
            break;
        default:
            break;
    }
}

// Sends each fielder off to his team's side once the running play allows it.
void DFieldFormationManager::GoDugout() {
    const DHitCatchManager* hitCatch = dManager->HIT_CATCH_MANAGER();
    const DPlayer* tagger = dManager->TAG_MANAGER()->Player();
    for (int r = 1; r <= 9; ++r) {
        const auto role = static_cast<P>(r);
        DPlayer* fielder = dManager->GetDPlayer(role);
        if (!fielder) continue;
        // Mirrors the targets: positive x is the side of the first base dugout.
        const float s = Utility::Is1BDugOut(fielder->isHomeTeam()) ? 1.0f : -1.0f;
        // The catcher has a fixed point, and the others spread at random along a short line so
        // they do not run to one spot. Halfway along on the first base side is x 27.5, z 7.5.
        Vector3 target = role == P::ePP_C ? Vector3(18 * s, 0, -10)
                                          : Vector3::Lerp({25 * s, 0, 5}, {30 * s, 0, 10},
                                                          engine::Random::Range(0.0f, 1.0f));
        float start = fielder->goDugoutTime;
        // A goDugoutTime of zero or more is used as it is; a negative one means the time is worked
        // out here. The later tests override the earlier: 0.5 s by default, 1 or 1.5 s after a
        // catch, and 2.5 s for a tagger holding the ball.
        if (start < 0) {
            start = Now() + 0.5f;
            if (fielder->State == DEFENSE_STATE_TYPE::HitCatch)
                start = Now() + (hitCatch->IsToEndMotion() ? 1.5f : 1.0f);
            // A tagger with the ball in his glove finishes the tag first.
            if (tagger == fielder && role == dManager->BallHavePlayer()) start = Now() + 2.5f;
        }
        AddFormationBehaviour(fielder, B::Go_Dugout, target, start, -1);
    }
}

// --- shift

void DFieldFormationManager::OnFormationShift(const FormationData& data, bool bHomerunFormation,
                                              RunnerAI* runner1B, RunnerAI* runner3B) {
    // Read later by OnPitcherThrowReady and OnPitcherThrowMotionStart, so they must tell of this
    // shift alone.
    formation1BOnBase = formation3BOnBase = false;
    // Only the address is kept, so the table entry has to outlive the pitch.
    CurFormationShiftData = &data;
    for (int r = 1; r <= 9; ++r) {
        const auto role = static_cast<P>(r);
        DPlayer* fielder = dManager->GetDPlayer(role);
        // In a home run formation the outfielders stay where they are.
        if (!fielder || (bHomerunFormation && !Utility::IsInFielder(role))) continue;
        Vector3 pos = data.position[r - 1];
        // He is placed on the bag only if a runner is there and the shift asks for it. Just x and
        // z change; the height stays that of his normal position.
        if (role == P::ePP_1B && runner1B && data.runner1B == 1) {
            pos.x = data.positionFB.x;
            pos.z = data.positionFB.z;
            formation1BOnBase = true;
        } else if (role == P::ePP_3B && runner3B && data.runner3B == 1) {
            pos.x = data.positionTB.x;
            pos.z = data.positionTB.z;
            formation3BOnBase = true;
        } else if (role == P::ePP_P) {
            // The pitcher's height is set to 0.23 whatever the table says.
            pos.y = 0.23f;
        }
        fielder->SetPosition(pos);
        // Turned after the move, so he faces the origin from his new place.
        if (ActorObject* model = fielder->model()) model->LookAt(Vector3::zero());
    }
}

}  // namespace Zelt::Mechanism
