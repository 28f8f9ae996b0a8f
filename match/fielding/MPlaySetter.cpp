/*
 * Applies the peer's play events to the match here: runners reaching or changing bases, and
 * fielders running, throwing, tagging and taking formation. The handlers look up actors and
 * managers through the Instance registry and drop an event when these are not found. Times and
 * motions from the event go into the managers' set-up calls, and the action calls then start the
 * play. A run or throw by a fielder who does not hold the ball here is put in reserve instead.
 */
#include "match/fielding/MPlaySetter.h"

#include <string_view>

#include "match/fielding/acts/DActManager.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/fielding/decisions/DTimeExpectManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {

namespace {

// Running to a base and returning to it give the same base; any other state gives None, which both
// runner handlers drop.
MBaseType ReachedBase(runDirection state) {
    using R = runDirection;
    switch (state) {
        case R::RunTo1B:
        case R::Return1B:
            return MBaseType::Base1;
        case R::RunTo2B:
        case R::Return2B:
            return MBaseType::Base2;
        case R::RunTo3B:
        case R::Return3B:
            return MBaseType::Base3;
        case R::RunToH:
            return MBaseType::BaseH;
        default:
            return MBaseType::None;
    }
}

// The peer's fielder made this catch before his next play: it is made here now, not when its
// call comes due.
void CatchNow(DefenseManager& defense, std::string_view key, void (DefenseManager::*catchCall)()) {
    if (!DInvokeManager::IsInvoking(key)) return;
    // Removed before the call, so that the scheduled catch is not made a second time.
    DInvokeManager::RemoveInvoke(key);
    (defense.*catchCall)();
}

// The tag under way here is this fielder's and not finished.
bool TagUnderWayBy(const DTagManager& tag, const DPlayer* fielder) {
    // Once PlayDone is set, a repeated or late action or cancel finds nothing to finish.
    return tag.SetupDone && !tag.PlayDone && tag.Player() == fielder;
}

}  // namespace

void MPlaySetter::OnRunnerBaseReach(EventRunnerBaseReach e) {
    Actor* actor = Instance::GetActor(e.position);
    MBaseType base = ReachedBase(e.runState);
    if (!actor || !actor->aiRunner || base == MBaseType::None) return;
    actor->aiRunner->SetCurrentBase(base);
    if (e.runState == runDirection::RunToH) actor->aiRunner->SetScore(true);
    // The runner's base is updated even without a model; with one, he is put on the base wherever
    // he stood here.
    if (actor->model) actor->model->SetPosition(Utility::GetBasePos(base), true);
}

void MPlaySetter::OnRunnerChangeToBase(EventRunnerChangeToBase e) {
    const Actor* actor = Instance::GetActor(e.position);
    OffenseManager* offence = Instance::OFFENSE_MANAGER();
    // A run to first is turned into None and so ignored, while a return to first goes through.
    const MBaseType target = e.runState == runDirection::RunTo1B ? MBaseType::None : ReachedBase(e.runState);
    if (!actor || !actor->aiRunner || !offence || target == MBaseType::None) return;
    offence->SetBaseRun_Network(e.position, target, e.attackPos, static_cast<MBaseType>(e.pathStartBase),
                                e.eventTime, e.endTime);
}

void MPlaySetter::OnDefenderRunToBase(EventDefenderRunToBase e) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER();
    if (!defense) return;
    // The event's fielder must be the ball holder here too. If he is not, the event is put in
    // reserve and nothing of the run is started.
    if (e.playerRole != defense->BallHavePlayer()) {
        defense->ReserveDefensePacket(e);
        return;
    }
    DPlayer* runner = defense->GetDPlayer(e.playerRole);
    if (!Instance::GetActor(e.playerRole) || !runner) return;
    defense->SetBallHavePlayer(e.playerRole);
    defense->TIME_EXPECT_MANAGER()->ExpectTime_Simple(runner);
    // The event gives ground coordinates only, so both heights are 0, and the sender's start and
    // end times are used as they are.
    defense->RUN_TO_BASE_MANAGER()->Setup_Detail(e.playerRole, e.TargetBase, e.fStartTime, e.fEndTime,
                                                 {e.fStartPosX, 0, e.fStartPosZ}, {e.fEndPosX, 0, e.fEndPosZ},
                                                 e.MoveType);
    defense->RunToBase_Action();
}

void MPlaySetter::OnDefenderThrow(EventDefenderThrow e) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER();
    if (!defense) return;
    // This test comes before the catches below, so an event put in reserve leaves them scheduled.
    if (e.throwPlayerRole != defense->BallHavePlayer()) {
        defense->ReserveDefensePacket(e);
        return;
    }
    // A catch still pending would otherwise fall due after the throw is set up and act on a play
    // already past.
    CatchNow(*defense, "OnThrowCatch", &DefenseManager::OnThrowCatch);
    CatchNow(*defense, "OnHitCatch", &DefenseManager::OnHitCatch);
    DPlayer* thrower = defense->GetDPlayer(e.throwPlayerRole);
    DPlayer* receiver = defense->GetDPlayer(e.throwTargetRole);
    if (!Instance::GetActor(e.throwPlayerRole) || !thrower || !receiver) return;
    defense->SetBallHavePlayer(e.throwPlayerRole);
    if (e.isRounding) {
        DThrowManager* throwManager = defense->THROW_MANAGER();
        // The throw is set up before the catch, because the catch takes the ball's release time
        // from the throw's Info.
        throwManager->Setup_Rounding_Network(thrower, receiver, e.motionParameter, e.fThrowStartTime);
        defense->THROW_CATCH_MANAGER()->Setup_Rounding(receiver, thrower, throwManager->Info.BallStartTime);
        defense->ACT_MANAGER()->RoundingReadyAct(e.fThrowStartTime, receiver, thrower);
        DFieldFormationManager* formation = defense->FIELD_FORMATION_MANAGER();
        formation->RemoveReserveFormationBehaviour(thrower, defense->CurTime());
        formation->RemoveReserveFormationBehaviour(receiver, defense->CurTime());
    } else {
        defense->TIME_EXPECT_MANAGER()->ExpectTime_Simple(thrower);
        defense->THROW_MANAGER()->Setup_By_Network(e);
        defense->THROW_CATCH_MANAGER()->Setup_By_Network(e);
    }
    defense->Throw_Action();
}

void MPlaySetter::OnDefenderTag(EventDefenderTag e) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER();
    // Unlike a run or throw, a tag is never put in reserve and the ball holder is not compared.
    DPlayer* fielder = defense ? defense->GetDPlayer(e.tagPlayer) : nullptr;
    if (!fielder) return;
    DTagManager* tag = defense->TAG_MANAGER();
    switch (e.tagType) {
        case BASE_TAG_TYPE::Base_Tag_Cast:
            // Only a pending catch of a throw is brought forward here; a pending hit catch stays
            // scheduled.
            CatchNow(*defense, "OnThrowCatch", &DefenseManager::OnThrowCatch);
            tag->Setup_By_Network(fielder, e.tagBase, e.tagTargetPlayer, e.startTime, e.endTime,
                                  e.motionParameter);
            // Without the runner here there is no tag to cast.
            if (!tag->SetupDone) return;
            defense->ACT_MANAGER()->TagCastAct(&tag->Info);
            AIFunc::SetRunnerReachMotion(e.tagBase);
            break;
        case BASE_TAG_TYPE::Base_Tag_Action:
            if (!TagUnderWayBy(*tag, fielder)) return;
            defense->ACT_MANAGER()->TagAct(&tag->Info);
            tag->PlayDone = true;
            fielder->State = DEFENSE_STATE_TYPE::HaveBall;
            break;
        case BASE_TAG_TYPE::Base_Tag_Cancel:
            if (!TagUnderWayBy(*tag, fielder)) return;
            tag->PlayDone = true;
            fielder->State = DEFENSE_STATE_TYPE::HaveBall;
            // Beyond closing the tag as an action does, a cancel ends his catch delay at the
            // current time and plays a catch end without a base.
            fielder->CatchDelayEndTime = defense->CurTime();
            fielder->SetParameter("CatchEndType", 3);
            defense->ACT_MANAGER()->CatchEndAct(fielder, defense->CurTime(), MBaseType::None, false);
            break;
        case BASE_TAG_TYPE::None:
            break;
    }
}

// Handed on at once, whoever holds the ball; without a defence manager the event is dropped.
void MPlaySetter::OnDefenderFormationBehaviour(EventFormationBehav e) {
    if (DefenseManager* defense = Instance::DEFENSE_MANAGER())
        defense->FIELD_FORMATION_MANAGER()->RecieveFormationBehaviour(e);
}

}  // namespace Zelt::Mechanism
