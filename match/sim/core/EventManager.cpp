/*
 * Turns offence and defence event codes into calls on the managers and actors that Instance holds
 * when the event arrives; both coordinators are tested for null before use. An offence code is
 * finished within its switch case. A defence code first touches the actors here if it needs to,
 * then goes on to the defence coordinator together with parameterVector, unless its case returns
 * early. The situation calls write the type and detail numbers first and fire the trigger last.
 */
#include "match/sim/core/EventManager.h"

#include <array>

#include "engine/Transform.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/E_PARAMETER_DEFENDER.h"
#include "match/sim/actors/IFielder.h"
#include "match/sim/actors/atk_common.h"
#include "match/sim/core/IDefence.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;

void BatterStep(batter_hitstep step) { AIFunc::SetBatterHitStep(step, false); }

// GetActor gives null for a role nobody holds, so the resets can walk whole role ranges without
// checking first.
void ResetActor(Actor* actor) {
    if (!actor) return;
    actor->Reset();
    Utility::ResetPosition(actor);
}

// Both ends belong to the range, and the roles between them must be consecutive numbers: from
// ePP_BATTER to ePP_RUNNER_3B the loop visits 10, 11, 12 and 13.
void ResetActors(P first, P last) {
    for (int p = static_cast<int>(first); p <= static_cast<int>(last); ++p)
        ResetActor(Instance::GetActor(static_cast<P>(p)));
}

// The fielders in role order, each role's actor as GetActor finds it (the first fielder of that
// role), picked out in one walk: a reset changes no role and no fielder.
void ResetFielders() {
    constexpr int kFirst = static_cast<int>(P::ePP_P);
    // The slot is the role number less kFirst: role 1 lands in slot 0 and role 9 in slot 8,
    // wherever the fielder sits in Instance's array.
    std::array<Actor*, 9> byRole{};
    std::array<bool, 9> found{};
    for (int idx = 0; idx < 9; ++idx) {
        const IFielder* fielder = Instance::GetFielder(idx);
        const int slot = fielder ? static_cast<int>(fielder->DefenseRole()) - kFirst : -1;
        // found is kept apart from byRole because the first fielder of a role may have no actor:
        // its null must hold the slot, or a second fielder of that role would be reset where
        // GetActor would have answered null.
        if (slot < 0 || slot >= 9 || found[slot]) continue;
        found[slot] = true;
        byRole[slot] = fielder->GetActor();
    }
    for (Actor* actor : byRole) ResetActor(actor);
}

bool IsFoul(InfoContainer* info) { return info && info->isFoul; }

}  // namespace

// What param means depends on the code: a flag for Reset and PitcherThrowMotionStart, a role
// number for RunnerWait, OnBaseOut and OnBaseSafe; the other cases ignore it.
void EventManager::OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER();
    InfoContainer* info = Instance::INFO_CONTAINER();
    using E = OFFENSE_EVENT_TYPE;
    switch (eventType) {
        case E::Reset:
            // GetActor finds the batter and runners through the offence coordinator, so this walk
            // comes first and sees the runners as they stood before the coordinator's own reset.
            ResetActors(P::ePP_BATTER, P::ePP_RUNNER_3B);
            if (offense) offense->Reset(param != 0);
            break;
        case E::EnterPitchAndSteal:
            AIFunc::OnEnterPitchAndSteal();
            break;
        case E::CalcRunnerLead:
            for (int base = 1; base <= 3; ++base) AIFunc::SetAILeadPosition(base);
            break;
        case E::PitcherThrowMotionStart:
            // Just 1 counts as true here, whereas Reset takes any nonzero value: a param of 2 is
            // true there and false here.
            AIFunc::OnPitcherThrowMotionStart(param == 1);
            break;
        case E::EnterThrow:
            BatterStep(batter_hitstep::ready);
            AIFunc::FakeStealAction();
            break;
        case E::Pitching_End:
            BatterStep(batter_hitstep::ready);
            break;
        case E::RunnerWait:
            // GetActor answers for fielding roles as well, so the actor is also checked for a
            // runner AI before its step is set.
            if (Actor* actor = Instance::GetActor(static_cast<P>(param)); actor && actor->aiRunner)
                AIFunc::SetRunnerRunStep(actor->aiRunner.get(), runner_runstep::wait);
            break;
        case E::BatterWait:
            BatterStep(batter_hitstep::wait);
            break;
        case E::PressBunt:
            if (offense) offense->OnBunt(true);
            break;
        case E::ReleaseBunt:
            if (offense) offense->OnBunt(false);
            break;
        case E::BatterHitCancel:
            BatterStep(batter_hitstep::cancel);
            break;
        case E::WildPitch:
            if (offense) offense->OnHitRunnerState(IsFoul(info));
            AIFunc::SetBatterOnWildPitch();
            break;
        case E::BaseOnBalls:
            AIFunc::OnBaseOnBalls(false);
            break;
        case E::HitByPitch:
            AIFunc::OnBaseOnBalls(true);
            break;
        case E::ThrowEnd:
            // After a wild pitch the runners are not sent back to their lead. A missing situation
            // record counts as no wild pitch, so they do return then.
            if (!info || info->hitBallCatchType != HITBALL_CATCH_TYPE::WildPitch)
                AIFunc::SetRunnerLeadReturn();
            break;
        case E::BatterHit:
            BatterStep(batter_hitstep::hit);
            break;
        case E::Hit: {
            // Without a record this is false, and it is written all the same, so bHit does not
            // keep the value of an earlier pitch.
            const bool isHit = info && info->isHit;
            Instance::SetParameterBool(P::ePP_P, kEnumName<E_PARAMETER_DEFENDER::bHit>, isHit);
            Instance::SetParameterBool(P::ePP_C, kEnumName<E_PARAMETER_DEFENDER::bHit>, isHit);
            if (offense) {
                offense->OnHitRunnerState(IsFoul(info));
                offense->RunnerRecord();
            }
            break;
        }
        case E::HitRewind:
            if (offense) offense->OnRewind();
            break;
        case E::ChangeBatter2Runner:
            AIFunc::SwitchBatterToRunnerParts();
            break;
        case E::OnBaseOut:
            // A role with no runner drops the event; OnBaseSafe works the same way.
            if (RunnerAI* runner = Instance::GetRunner(static_cast<P>(param)); runner && offense)
                offense->OnOut(runner);
            break;
        case E::OnBaseSafe:
            if (RunnerAI* runner = Instance::GetRunner(static_cast<P>(param)); runner && offense)
                offense->OnSafe(runner);
            break;
        case E::HomeRun:
            AIFunc::OnHomerun();
            break;
        case E::GroundDouble:
            AIFunc::OnGroundDouble();
            break;
        case E::Update:
            if (offense) offense->OUpdate();
            break;
        case E::ClearRunner:
            if (offense) offense->ClearRunner();
            break;
        case E::TurnEnd:
            AIFunc::OnTurnEnd();
            break;
        case E::ChangeInning:
            AIFunc::OnChangeInning();
            break;
        case E::StrikeOut:
            AIFunc::OnStrikeOut();
            break;
        default:
            break;
    }
}

void EventManager::OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param) {
    IDefence* defense = Instance::DEFENCE();
    using E = DEFENSE_EVENT_TYPE;
    switch (eventType) {
        case E::Clear:
            for (int p = 1; p <= 9; ++p) Instance::SetActorActive(static_cast<P>(p), false);
            // Returning here keeps Clear from the defence coordinator.
            return;
        case E::Reset:
            // The case breaks instead of returning, so the coordinator gets Reset too, after the
            // fielders' actors have been reset.
            ResetFielders();
            break;
        case E::Catcher_Camera_Parts_Set:
            if (Actor* catcher = Instance::GetActor(P::ePP_C); catcher && catcher->model)
                catcher->ExceptActiveParts_Camera(param == 1);
            return;
        default:
            break;
    }
    // parameterVector keeps its last value between events, so SetEventParamterVector has to be
    // called before the event that reads it.
    if (defense) defense->OnDefenseEvent(eventType, param, parameterVector);
}

void EventManager::OnSituation_Offense(E_PLAYER_POSITION ePosition, int nType, int nDetailType, bool bPlay) {
    // Done even when bPlay is false, so that an event, batter or run trigger left pending does not
    // go off with the new numbers.
    Instance::ResetTrigger_Offense(ePosition);
    Instance::SetParameterInt(ePosition, kEnumName<atk_common::nEventType>, nType);
    Instance::SetParameterInt(ePosition, kEnumName<atk_common::nEventDetailType>, nDetailType);
    // The true clears the actor's other triggers before tEvent is set. Without bPlay the numbers
    // stay written and no trigger is fired.
    if (bPlay) Instance::SetParameterTrigger(ePosition, kEnumName<atk_common::tEvent>, true);
}

void EventManager::OnSituation_Defense(E_PLAYER_POSITION ePosition, int nType, int nDetailType, bool) {
    Instance::SetParameterInt(ePosition, kEnumName<E_PARAMETER_DEFENDER::SituationType>, nType);
    Instance::SetParameterInt(ePosition, kEnumName<E_PARAMETER_DEFENDER::SituationDetailType>, nDetailType);
    std::string_view trigger;
    if (ePosition >= P::ePP_1B && ePosition <= P::ePP_RF) {
        trigger = kEnumName<E_PARAMETER_DEFENDER::tSituationD>;
    } else if (ePosition == P::ePP_P) {
        if (IFielder* pitcher = Instance::GetFielder(P::ePP_P)) pitcher->SetMoundCheckException(true);
        // The reset inside SetParameterTrigger does not cover PitcherWait, so it is cleared by
        // name here.
        Instance::ResetTrigger(P::ePP_P, kEnumName<E_PARAMETER_DEFENDER::PitcherWait>);
        trigger = kEnumName<E_PARAMETER_DEFENDER::tSituationP>;
    } else if (ePosition == P::ePP_C) {
        trigger = kEnumName<E_PARAMETER_DEFENDER::tSituationC>;
    } else {
        // Leaves before SetParameterTrigger could be given an empty trigger name.
        return;
    }
    Instance::SetParameterTrigger(ePosition, trigger, true);
}

void EventManager::OnAttachBall2Hand() {
    // ePP_NONE means the call names no player; without a defence coordinator nothing happens.
    if (IDefence* defense = Instance::DEFENCE()) defense->AttachBall(P::ePP_NONE, BallAttachType::Hand);
}

void EventManager::OnAttachBall2Glove() {
    if (IDefence* defense = Instance::DEFENCE()) defense->AttachBall(P::ePP_NONE, BallAttachType::Glove);
}

}  // namespace Zelt::Mechanism
